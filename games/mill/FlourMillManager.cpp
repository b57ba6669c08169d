/*
 * Runs the mill game from the first stone to the last flour. Start-up places an order and shows
 * the glove over a stone; GiveStoneHint moves that glove along and, with no stone left, unlocks
 * the handle. PutInHopper stores the chosen grain as the hopper's picture, and CheckTask compares
 * that picture's name with the order's, empties the hopper and plays the outcome. A right flour
 * leads to the next order or to Win. The hopper and task pictures are the only record of grain and
 * order.
 */
#include "FlourMillManager.h"

#include "Animator.h"
#include "Engine.h"
#include "GrainButton.h"
#include "MillFamily.h"
#include "MillHandle.h"
#include "MillNames.h"
#include "MillRabbit.h"
#include "MillStone.h"
#include "Sfx.h"
#include "Stage.h"
#include "VectorMath.h"

namespace farm {

namespace {
const std::string& SpriteName(const Handle<SpriteRenderer>& renderer) {
    static const std::string none;
    const SpriteRenderer* r = renderer.get();
    return r ? r->sprite.name : none;
}

void SetSprite(const Handle<Object>& object, const Sprite& sprite) {
    if (Object* o = object.get())
        if (auto* r = o->GetComponent<SpriteRenderer>()) r->sprite = sprite;
}
}  // namespace

void FlourMillManager::OnCreate() {
    PublishManager(instance, *this);
}

const OperationTable& FlourMillManager::Operations() const {
    static const OperationTable table = {Op(millnames::kChangePhaseOp, &FlourMillManager::ChangePhase)};
    return table;
}

void FlourMillManager::OnStart() {
    StartStage();
    _round = 1;
    CreateTask();
    _isGameOver = false;
    hintPhase = kPhaseStones;
    // The stones' glove shows from the start, not after an idle spell: its bell comes with it.
    BeginHintSpell();
    // With no stones listed this call goes straight to the grain phase and unlocks the handle, so
    // the phase has to be set to stones before it.
    GiveStoneHint();
}

void FlourMillManager::Update() {
    if (!_isGameOver) CheckIdle();
}

// A stone that no longer exists counts as removed, and so does one without a MillStone, so an
// empty list means a free mill.
bool FlourMillManager::allStonesRemoved() const {
    for (const Handle<Object>& stone : stones) {
        const Object* o = stone.get();
        const MillStone* millStone = o ? o->GetComponent<MillStone>() : nullptr;
        if (millStone && !millStone->isRemoved) return false;
    }
    return true;
}

void FlourMillManager::GiveStoneHint() {
    if (allStonesRemoved()) {
        _stoneHint.Hide();
        if (MillHandle* handle = millHandle.get()) handle->isLocked = false;
        hintPhase = kPhaseGrain;
        return;
    }
    const Object* marker = tapHint.get();
    if (!marker) return;
    for (const Handle<Object>& stone : stones) {
        Object* o = stone.get();
        const MillStone* millStone = o ? o->GetComponent<MillStone>() : nullptr;
        if (!millStone || millStone->isRemoved) continue;
        // On to the next stone (a glove already there stays as it is).
        if (Object* shown = _stoneHint.current(); !shown || !SamePosition(shown->position(), o->position()))
            _stoneHint.Show(*marker, *o);
        return;
    }
}

// Rebuilds the flour's name from each grain: the button showing mg6_wheat matches the order whose
// name is mg6_wheat plus the flour suffix.
GrainButton* FlourMillManager::OrderedGrain() const {
    const std::string& ordered = SpriteName(task);
    if (ordered.empty()) return nullptr;
    for (const Handle<GrainButton>& grain : grains)
        if (grain && grain->grainName() + millnames::kFlourSuffix == ordered) return grain.get();
    return nullptr;
}

void FlourMillManager::PutInHopper(const Sprite& sprite) {
    if (!allStonesRemoved()) return;
    if (SpriteRenderer* h = hopper.get()) {
        h->sprite = sprite;
        if (Animator* fill = h->GetComponent<Animator>()) fill->Play(millnames::kHopperFilling, 0);
    }
    if (GrainButton* ordered = OrderedGrain()) ordered->GiveHint(false);
}

Sprite FlourMillManager::inHopper() const {
    const SpriteRenderer* h = hopper.get();
    return h ? h->sprite : Sprite{};
}

void FlourMillManager::CreateTask() {
    SpriteRenderer* picture = task.get();
    if (!picture || orderSprites.empty()) return;
    // Each draw ignores the last one, so the same flour can be ordered twice running.
    picture->sprite = orderSprites[engine().random().Range(0, static_cast<int>(orderSprites.size()))];
    if (Object* b = bubble.get()) b->SetActive(true);
}

void FlourMillManager::CheckTask() {
    // A turn that completes after the sixth flour, while the win is under way, counts no more.
    if (_isGameOver) return;
    const Sprite grain = inHopper();
    const bool right = !grain.empty() && SpriteName(task) == grain.name + millnames::kFlourSuffix;
    // The grain was copied above, so the hopper can be emptied before the verdict; a turn uses its
    // grain up whether right or wrong.
    if (SpriteRenderer* h = hopper.get()) h->sprite = {};
    if (right) {
        PlaySfx(rightSound);
        StartRoutine(ShowRightFlour());
        return;
    }
    PlaySfx(wrongSound);
    // Cranking with an empty hopper gives no flour to show, so beyond the sound only the rabbit
    // reacts.
    if (grain.empty()) {
        if (MillRabbit* r = rabbit.get()) r->PlaySad();
    } else {
        StartRoutine(ShowWrongFlour());
    }
}

// Right or wrong, the display takes the ordered flour's picture; the state played makes the
// difference.
void FlourMillManager::PlayProduct(const char* state) {
    SetSprite(product, task ? task->sprite : Sprite{});
    if (Object* p = product.get())
        if (auto* anim = p->GetComponent<Animator>()) anim->Play(state, 0);
}

Routine FlourMillManager::ShowRightFlour() {
    PlayProduct(millnames::kProductFinish);
    if (MillRabbit* r = rabbit.get()) r->PlayHappy();
    co_await Wait{1.0};
    SetSprite(product, {});
    if (Object* b = bubble.get()) b->SetActive(false);
    co_await Wait{1.0};
    if (_isGameOver) co_return;
    // The count is tested before it grows: the sixth right flour finds 6 and wins, so it never
    // becomes 7.
    if (_round >= kOrders) {
        StartRoutine(Win());
        co_return;
    }
    ++_round;
    CreateTask();
}

Routine FlourMillManager::ShowWrongFlour() {
    PlayProduct(millnames::kProductFalse);
    if (MillRabbit* r = rabbit.get()) r->PlaySad();
    co_await Wait{1.0};
    SetSprite(product, {});
}

Routine FlourMillManager::Win() {
    // Set first, since Update stops watching for idleness and CheckTask ignores turns from here
    // on. No later idle check will take a glove away, so HideHints does it now.
    _isGameOver = true;
    HideHints();
    if (SpriteRenderer* picture = task.get()) picture->sprite = {};
    CelebrateWin({.confetti = confetti, .sound = winSound, .cheer = [this] {
                      if (Object* b = bubble.get()) b->SetActive(false);
                      if (MillRabbit* r = rabbit.get()) r->PlayWin();
                  }});
    co_await Wait{1.0};
    LeaveStage(StageExit::NextStage, kBreadBakingScene);
}

void FlourMillManager::ShowHint() {
    // The stones phase needs nothing here: its glove is handled by GiveStoneHint.
    if (hintPhase == kPhaseGrain) {
        if (GrainButton* grain = OrderedGrain()) grain->GiveHint(true);
    } else if (hintPhase == kPhaseCrank) {
        if (MillHandle* handle = millHandle.get()) handle->GiveHint(true);
    }
}

// Every hint goes, whichever phase showed it: the phase may have changed since.
void FlourMillManager::HideHints() {
    for (const Handle<GrainButton>& grain : grains)
        if (grain) grain->GiveHint(false);
    if (MillHandle* handle = millHandle.get()) handle->GiveHint(false);
}

void FlourMillManager::CheckIdle() {
    if (!allStonesRemoved()) return;
    _idle.Watch([this] { ShowHint(); }, [this] { HideHints(); });
}

}  // namespace farm
