/*
 * Drives the bread stage as a count of steps within rounds: ingredients in turn, mixing, dough,
 * then baked bread. The step decides which ingredient or tool can be taken, which bowl and task
 * picture show, and where an idle hint points. The parts report back: a finished pour calls
 * NextStep, the dough dropped in the oven calls BindRoti, and once the bread has been served the
 * dough's ChangeRound leads to the one here, which resets the step. After the last round Win
 * celebrates and returns to the menu.
 */
#include "MG6S2Manager.h"

#include "CarryingRabbit.h"
#include "Collider.h"
#include "Engine.h"
#include "MG6S2AdonanManager.h"
#include "MG6S2BahanManager.h"
#include "MG6S2MixerManager.h"
#include "MG6S2OvenManager.h"
#include "Stage.h"

namespace farm {

namespace {
void SetCollider(Component* c, bool on) {
    if (!c) return;
    if (Collider* col = c->GetComponent<Collider>()) col->enabled = on;
}

Sprite At(const std::vector<Sprite>& sprites, int index) {
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(index)]
                                                                  : Sprite{};
}
}  // namespace

void MG6S2Manager::OnStart() {
    StartStage();
    SetBahan();
    SetMangkok(0);
    SetTaskPicture(step);
    _isGameOver = false;
}

void MG6S2Manager::Update() {
    if (!_isGameOver) CheckAFK();
}

void MG6S2Manager::DisableAllBahan() {
    for (const Handle<MG6S2BahanManager>& bahan : bahans) SetCollider(bahan.get(), false);
}

// All go off first, so that at most the ingredient at index step can be taken.
void MG6S2Manager::SetBahan() {
    DisableAllBahan();
    if (step >= 0 && step < static_cast<int>(bahans.size()))
        SetCollider(bahans[static_cast<size_t>(step)].get(), true);
}

void MG6S2Manager::SetMangkok(int index) {
    if (SpriteRenderer* bowl = mangkok.get()) bowl->sprite = At(mangkokSprites, index);
}

void MG6S2Manager::SetTaskPicture(int index) {
    if (SpriteRenderer* picture = srTask.get()) picture->sprite = At(taskSprites, index);
}

void MG6S2Manager::SetTask() {
    // Shape pictures follow the step pictures from index kStepDough on: with kStepDough at 5,
    // shape 2 shows picture 7.
    if (const MG6S2AdonanManager* dough = adonan.get()) SetTaskPicture(kStepDough + dough->indexSprite);
}

void MG6S2Manager::SetMixerCollider(bool on) {
    SetCollider(mixer.get(), on);
}

// Each call moves one step on and sets up what that step needs. Reaching kStepBaked changes
// nothing but the count, which turns the idle hint to the oven.
void MG6S2Manager::NextStep() {
    ++step;
    if (step >= 1 && step <= 3) {
        SetBahan();
        SetMangkok(step);
        SetTaskPicture(step);
    } else if (step == kStepMix) {
        DisableAllBahan();
        SetMangkok(4);
        SetMixerCollider(true);
        SetTaskPicture(kStepMix);
    } else if (step == kStepDough) {
        SetMixerCollider(false);
        SetMangkok(0);
        if (MG6S2AdonanManager* dough = adonan.get()) dough->Init();
        SetTask();
    }
}

void MG6S2Manager::BindRoti() {
    MG6S2AdonanManager* dough = adonan.get();
    MG6S2OvenManager* baker = oven.get();
    if (!dough || !baker) return;
    if (Object* point = baker->rotiPoint.get()) {
        Object& d = dough->object();
        d.SetParent(point);
        d.SetPosition(point->position());
        // Set after the new parent, since a local scale is relative to it.
        d.localScale = {1, 1, 1};
    }
    baker->Bake();
}

void MG6S2Manager::RotiMateng() {
    // The bread is out of the child's sight no more: the wait starts again, and a hint shown
    // for the dough (which is in the oven now) makes way for the oven's.
    _idle.Restart();
    HideHint();
    if (MG6S2AdonanManager* dough = adonan.get())
        dough->SetMateng(At(taskSprites, kStepDough + dough->indexSprite));
    NextStep();
}

void MG6S2Manager::UnbindRoti() {
    // Walks a copy of the child list, as detaching a child changes the original during the loop.
    if (MG6S2OvenManager* baker = oven.get())
        if (Object* point = baker->rotiPoint.get())
            for (Object* child : std::vector<Object*>(point->children())) child->SetParent(nullptr, true);
    if (MG6S2AdonanManager* dough = adonan.get()) dough->ServeRoti();
}

void MG6S2Manager::ChangeRound() {
    // The last round ends without adding to round, so the count stays at kRounds.
    if (round >= kRounds) {
        StartRoutine(Win());
        return;
    }
    if (CarryingRabbit* rabbit = RM.get()) rabbit->PlayHappy();
    // The step goes back to 0 before SetBahan, which reads it to pick the collider to switch on.
    step = 0;
    ++round;
    for (const Handle<MG6S2BahanManager>& bahan : bahans)
        if (bahan) bahan->ResetSprite();
    SetBahan();
    SetMangkok(0);
    SetTaskPicture(0);
}

Routine MG6S2Manager::Win() {
    _isGameOver = true;
    HideHint();
    if (SpriteRenderer* picture = srTask.get()) picture->sprite = {};
    CelebrateWin({.confetti = confetti, .sound = win, .cheer = [this] {
                      if (Object* b = bubble.get()) b->SetActive(false);
                      if (CarryingRabbit* rabbit = RM.get()) rabbit->PlayWin();
                  }});
    co_await Wait{kWinHoldSeconds};
    LeaveStage(StageExit::ReturnToMenu);
}

void MG6S2Manager::ShowHint() {
    if (CarryingRabbit* rabbit = RM.get()) rabbit->PlayStartSleep();
    Object* target = nullptr;
    if (step < static_cast<int>(bahans.size()) && step < kStepMix) {
        if (MG6S2BahanManager* bahan = bahans[static_cast<size_t>(step)].get()) target = &bahan->object();
    } else if (step == kStepMix) {
        if (MG6S2MixerManager* m = mixer.get()) target = &m->object();
    } else if (step == kStepDough) {
        if (MG6S2AdonanManager* dough = adonan.get()) target = &dough->object();
    } else if (MG6S2OvenManager* baker = oven.get()) {
        target = &baker->object();
    }
    if (!target) return;
    if (step >= kStepBaked) {
        if (Object* tap = _hintClick.get()) _currHint.Show(*tap, *target);
        return;
    }
    // Without a mix template the plain drag hand below serves for the mixer too.
    if (Object* mix = _hintMix.get(); mix && step == kStepMix) {
        _currHint.Show(*mix, *target);
        return;
    }
    Object* drag = _hint.get();
    if (!drag) return;
    Object* shown = _currHint.Show(*drag, *target);
    const Object* to = step == kStepDough ? (oven ? &oven->object() : nullptr) : hintPoint.get();
    // The travel is the offset from the target to where it should go: from (1, 0) to (3, 2) the
    // hand moves by (2, 2).
    if (shown && to)
        if (auto* motion = shown->GetComponent<HintHandMotion>())
            motion->travel = to->position().xy() - target->position().xy();
}

void MG6S2Manager::HideHint() {
    // Read before Hide clears it: the rabbit is woken only if a hand was on show.
    const bool wasShown = _currHint.shown();
    _currHint.Hide();
    // Keeps the idle watch in step with the hidden hand, as RotiMateng and Win hide it without the
    // watch asking.
    _idle.SetShowing(false);
    if (wasShown)
        if (CarryingRabbit* rabbit = RM.get()) rabbit->PlaySleepWake();
}

void MG6S2Manager::CheckAFK() {
    // While the oven bakes there is nothing for the child to do but wait and watch.
    const MG6S2OvenManager* baker = oven.get();
    // The step stays at kStepDough until RotiMateng, so this covers just the bake and not an oven
    // busy in a later step.
    const bool baking = baker && step == kStepDough && baker->isBusy();
    _idle.Watch([this] { ShowHint(); }, [this] { HideHint(); }, baking);
}

}  // namespace farm
