/*
 * Drives the bread stage from one counter, step: 0 to 3 pour, 4 mixes, 5 covers the dough and its
 * baking, 6 the finished bread. NextStep raises it and brings colliders, bowl and task picture
 * into line; the end of a pour and BreadBaked both call it. ChangeRound sets it back to 0 for the
 * next bread or, after the last, starts the win. Until then Update lets the idle watch show and
 * hide the hint for the current step.
 */
#include "BreadBakingManager.h"

#include "BakingIngredient.h"
#include "CarryingRabbit.h"
#include "Collider.h"
#include "Dough.h"
#include "Engine.h"
#include "HandMixer.h"
#include "Oven.h"
#include "Stage.h"

namespace farm {

namespace {
void SetCollider(Component* c, bool on) {
    if (!c) return;
    if (Collider* col = c->GetComponent<Collider>()) col->enabled = on;
}

// An index outside the list gives an empty sprite, so the picture goes blank instead of reading
// past the end.
Sprite At(const std::vector<Sprite>& sprites, int index) {
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(index)]
                                                                  : Sprite{};
}
}  // namespace

void BreadBakingManager::OnStart() {
    StartStage();
    EnableCurrentIngredient();
    SetBowl(0);
    SetTaskPicture(step);
    _isGameOver = false;
}

void BreadBakingManager::Update() {
    if (!_isGameOver) CheckIdle();
}

void BreadBakingManager::DisableAllIngredients() {
    for (const Handle<BakingIngredient>& ingredient : ingredients) SetCollider(ingredient.get(), false);
}

// Everything is switched off first, so at most one ingredient can be taken; with the step past the
// last ingredient, none can.
void BreadBakingManager::EnableCurrentIngredient() {
    DisableAllIngredients();
    if (step >= 0 && step < static_cast<int>(ingredients.size()))
        SetCollider(ingredients[static_cast<size_t>(step)].get(), true);
}

void BreadBakingManager::SetBowl(int index) {
    if (SpriteRenderer* b = bowl.get()) b->sprite = At(bowlSprites, index);
}

void BreadBakingManager::SetTaskPicture(int index) {
    if (SpriteRenderer* picture = task.get()) picture->sprite = At(taskSprites, index);
}

// The pictures of the breads follow the five for pouring and mixing: shape 2 shows picture 5 + 2 =
// 7.
void BreadBakingManager::SetTask() {
    if (const Dough* d = dough.get()) SetTaskPicture(kStepDough + d->shape);
}

void BreadBakingManager::SetMixerCollider(bool on) {
    SetCollider(mixer.get(), on);
}

// Call it once per finished action, since it does not check that the current step was done. After
// the first pour, for example, step becomes 1: the second ingredient can be taken and the bowl
// shows sprite 1. Reaching step 6 changes only the counter, so the bubble keeps the picture of the
// bread.
void BreadBakingManager::NextStep() {
    ++step;
    if (step >= 1 && step <= 3) {
        EnableCurrentIngredient();
        SetBowl(step);
        SetTaskPicture(step);
    } else if (step == kStepMix) {
        DisableAllIngredients();
        SetBowl(4);
        SetMixerCollider(true);
        SetTaskPicture(kStepMix);
    } else if (step == kStepDough) {
        SetMixerCollider(false);
        SetBowl(0);
        if (Dough* d = dough.get()) d->Init();
        SetTask();
    }
}

void BreadBakingManager::PutDoughInOven() {
    Dough* d = dough.get();
    Oven* baker = oven.get();
    if (!d || !baker) return;
    if (Object* point = baker->breadPoint.get()) {
        Object& piece = d->object();
        // Hanging the dough under the oven's point is also what lets TakeBreadOut find it again.
        piece.SetParent(point);
        piece.SetPosition(point->position());
        piece.localScale = {1, 1, 1};
    }
    baker->Bake();
}

void BreadBakingManager::BreadBaked() {
    // The bread is out of the child's sight no more: the wait starts again, and a hint shown
    // for the dough (which is in the oven now) makes way for the oven's.
    _idle.Restart();
    HideHint();
    if (Dough* d = dough.get()) d->SetBaked(At(taskSprites, kStepDough + d->shape));
    NextStep();
}

void BreadBakingManager::TakeBreadOut() {
    // Walks a copy of the list, because detaching a child changes the point's own list during the
    // loop.
    if (Oven* baker = oven.get())
        if (Object* point = baker->breadPoint.get())
            for (Object* child : std::vector<Object*>(point->children())) child->SetParent(nullptr, true);
    if (Dough* d = dough.get()) d->ServeBread();
}

void BreadBakingManager::ChangeRound() {
    // Tested before the round is raised, so round stops at 3; the step also stays as it is during
    // the win.
    if (round >= kRounds) {
        StartRoutine(Win());
        return;
    }
    if (CarryingRabbit* r = rabbit.get()) r->PlayHappy();
    step = 0;
    ++round;
    for (const Handle<BakingIngredient>& ingredient : ingredients)
        if (ingredient) ingredient->ResetSprite();
    // Needs the step already back at 0, as it enables the ingredient that step points to. The
    // mixer needs nothing here: its collider went off when the dough was made.
    EnableCurrentIngredient();
    SetBowl(0);
    SetTaskPicture(0);
}

Routine BreadBakingManager::Win() {
    // Set before anything else, so that Update stops the idle watch and no hint appears during the
    // cheering.
    _isGameOver = true;
    HideHint();
    if (SpriteRenderer* picture = task.get()) picture->sprite = {};
    // The kitchen is tidied as after every bread, and the three breads cheer on their board.
    for (const Handle<BakingIngredient>& ingredient : ingredients)
        if (ingredient) ingredient->ResetSprite();
    if (Dough* d = dough.get()) d->CheerBreads();
    CelebrateWin({.confetti = confetti, .sound = win, .cheer = [this] {
                      if (Object* b = bubble.get()) b->SetActive(false);
                      if (CarryingRabbit* r = rabbit.get()) r->PlayWin();
                  }});
    co_await Wait{kWinHoldSeconds};
    LeaveStage(StageExit::ReturnToMenu);
}

// First finds the object to touch in this step, then the hint for it: a tap in step 6, the mixing
// hint in step 4, a drag otherwise.
void BreadBakingManager::ShowHint() {
    if (CarryingRabbit* r = rabbit.get()) r->PlayStartSleep();
    Object* target = nullptr;
    if (step < static_cast<int>(ingredients.size()) && step < kStepMix) {
        if (BakingIngredient* ingredient = ingredients[static_cast<size_t>(step)].get())
            target = &ingredient->object();
    } else if (step == kStepMix) {
        if (HandMixer* m = mixer.get()) target = &m->object();
    } else if (step == kStepDough) {
        if (Dough* d = dough.get()) target = &d->object();
    } else if (Oven* baker = oven.get()) {
        target = &baker->object();
    }
    if (!target) return;
    if (step >= kStepBaked) {
        if (Object* tap = tapHint.get()) _shownHint.Show(*tap, *target);
        return;
    }
    // Without a mixing template, step 4 falls through to the drag hint, which leads from the mixer
    // to hintPoint.
    if (Object* mix = mixHint.get(); mix && step == kStepMix) {
        _shownHint.Show(*mix, *target);
        return;
    }
    Object* drag = dragHint.get();
    if (!drag) return;
    Object* shown = _shownHint.Show(*drag, *target);
    const Object* to = step == kStepDough ? (oven ? &oven->object() : nullptr) : hintPoint.get();
    // Travel is the way from the target, not the destination itself: from (1, 2) to (4, -1) it is
    // (3, -3). The dough's way leads to the oven, the others' to hintPoint.
    if (shown && to)
        if (auto* motion = shown->GetComponent<HintHandMotion>())
            motion->travel = to->position().xy() - target->position().xy();
}

void BreadBakingManager::HideHint() {
    // Asked before hiding, so the rabbit is woken only if a hint was really up; BreadBaked and Win
    // call this whether or not one is.
    const bool wasShown = _shownHint.shown();
    _shownHint.Hide();
    // Those calls come from outside the idle watch, which has to be told that its hint is gone.
    _idle.SetShowing(false);
    if (wasShown)
        if (CarryingRabbit* r = rabbit.get()) r->PlaySleepWake();
}

void BreadBakingManager::CheckIdle() {
    // While the oven bakes there is nothing for the child to do but wait and watch.
    const Oven* baker = oven.get();
    const bool baking = baker && step == kStepDough && baker->isBusy();
    _idle.Watch([this] { ShowHint(); }, [this] { HideHint(); }, baking);
}

}  // namespace farm
