/*
 * Runs the mill stage: stones come off, a grain goes into the hopper, the handle is cranked, and
 * the flour is judged against the pictured order. Until the stones are gone the hopper refuses
 * grain, and clearing the last one unlocks the handle; hintPhase records which action an idle hint
 * should point at. For a right flour CheckTask starts PlayAnim, which either opens the next order
 * or hands over to Win, and Win leaves for the second stage. _isGameOver, set at the start of Win,
 * stops the idle watch and makes late turns count for nothing.
 */
#include "MG6Manager.h"

#include "Animator.h"
#include "BahanInput.h"
#include "BatuInput.h"
#include "Engine.h"
#include "MG6Movement.h"
#include "MG6RabbitManager.h"
#include "Mg6Family.h"
#include "MillNames.h"
#include "Sfx.h"
#include "Stage.h"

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

void MG6Manager::OnCreate() {
    PublishManager(instance, *this);
}

const OperationTable& MG6Manager::Operations() const {
    static const OperationTable table = {Op(millnames::kChangePhaseOp, &MG6Manager::ChangePhase)};
    return table;
}

void MG6Manager::OnStart() {
    StartStage();
    _round = 1;
    CreateTask();
    _isGameOver = false;
    // The marker must exist and the phase be set before GiveHintBatu, which moves the marker and,
    // with no stones to clear, already advances the phase to the grain.
    if (Object* marker = _hintClick.get()) _currHint = &engine().Instantiate(*marker, Vec3{});
    hintPhase = kPhaseStones;
    GiveHintBatu();
}

void MG6Manager::Update() {
    if (!_isGameOver) CheckAFK();
}

// Stones whose object or BatuInput is gone count as removed, and an empty list gives true.
bool MG6Manager::isAllBatuRemoved() const {
    for (const Handle<Object>& stone : batus) {
        const Object* o = stone.get();
        const BatuInput* batu = o ? o->GetComponent<BatuInput>() : nullptr;
        if (batu && !batu->isRemoved) return false;
    }
    return true;
}

// Moves the single marker to the first stone still in place, in list order. With none left it
// destroys the marker, unlocks the handle and opens the grain phase.
void MG6Manager::GiveHintBatu() {
    if (isAllBatuRemoved()) {
        if (Object* marker = _currHint.get()) engine().Destroy(*marker);
        _currHint = nullptr;
        if (MG6Movement* handle = griller.get()) handle->isLocked = false;
        hintPhase = kPhaseGrain;
        return;
    }
    Object* marker = _currHint.get();
    if (!marker) return;
    for (const Handle<Object>& stone : batus) {
        const Object* o = stone.get();
        const BatuInput* batu = o ? o->GetComponent<BatuInput>() : nullptr;
        if (batu && !batu->isRemoved) {
            marker->SetPosition(o->position());
            return;
        }
    }
}

// Matches by picture name: a grain "x" answers the order "xflour". Null when nothing is ordered or
// no grain fits.
BahanInput* MG6Manager::OrderedGrain() const {
    const std::string& ordered = SpriteName(task);
    if (ordered.empty()) return nullptr;
    for (const Handle<BahanInput>& grain : BI)
        if (grain && grain->grainName() + millnames::kFlourSuffix == ordered) return grain.get();
    return nullptr;
}

void MG6Manager::setTobeGrinded(const Sprite& sprite) {
    if (!isAllBatuRemoved()) return;
    if (SpriteRenderer* hopper = tobeGrinded.get()) {
        hopper->sprite = sprite;
        if (Animator* fill = hopper->GetComponent<Animator>()) fill->Play(millnames::kHopperFilling, 0);
    }
    if (BahanInput* ordered = OrderedGrain()) ordered->GiveHint(false);
}

Sprite MG6Manager::getTobeGrinded() const {
    const SpriteRenderer* hopper = tobeGrinded.get();
    return hopper ? hopper->sprite : Sprite{};
}

void MG6Manager::CreateTask() {
    SpriteRenderer* picture = task.get();
    if (!picture || spriteTasks.empty()) return;
    picture->sprite = spriteTasks[engine().random().Range(0, static_cast<int>(spriteTasks.size()))];
    if (Object* b = bubble.get()) b->SetActive(true);
}

void MG6Manager::CheckTask() {
    // A turn that completes after the sixth flour, while the win is under way, counts no more.
    if (_isGameOver) return;
    // A copy by value, so the grain's name is still there after the hopper is emptied below.
    const Sprite grain = getTobeGrinded();
    const bool right = !grain.empty() && SpriteName(task) == grain.name + millnames::kFlourSuffix;
    if (SpriteRenderer* hopper = tobeGrinded.get()) hopper->sprite = {};
    if (right) {
        PlaySfx(benar);
        StartRoutine(PlayAnim());
        return;
    }
    PlaySfx(salah);
    if (grain.empty()) {
        if (MG6RabbitManager* rabbit = RM.get()) rabbit->PlaySad();
    } else {
        StartRoutine(AnimSalah());
    }
}

void MG6Manager::PlayProduct(const char* state) {
    SetSprite(product, task ? task->sprite : Sprite{});
    if (Object* p = product.get())
        if (auto* anim = p->GetComponent<Animator>()) anim->Play(state, 0);
}

Routine MG6Manager::PlayAnim() {
    PlayProduct(millnames::kProductFinish);
    if (MG6RabbitManager* rabbit = RM.get()) rabbit->PlayHappy();
    co_await Wait{1.0};
    SetSprite(product, {});
    if (Object* b = bubble.get()) b->SetActive(false);
    co_await Wait{1.0};
    // An earlier PlayAnim may have reached Win during these waits; this one must then not start a
    // second win.
    if (_isGameOver) co_return;
    // The round starts at 1 and grows after a right flour, so the sixth finds 6 here and wins
    // without counting to 7.
    if (_round >= kOrders) {
        StartRoutine(Win());
        co_return;
    }
    ++_round;
    CreateTask();
}

Routine MG6Manager::AnimSalah() {
    PlayProduct(millnames::kProductFalse);
    if (MG6RabbitManager* rabbit = RM.get()) rabbit->PlaySad();
    co_await Wait{1.0};
    SetSprite(product, {});
}

Routine MG6Manager::Win() {
    _isGameOver = true;
    // Update stops watching for idleness once the game is over, so a hand already on show has to
    // be hidden here.
    HideHints();
    if (SpriteRenderer* picture = task.get()) picture->sprite = {};
    if (Object* b = bubble.get()) b->SetActive(false);
    if (MG6RabbitManager* rabbit = RM.get()) rabbit->PlayWin();
    co_await Wait{1.0};
    LeaveStage(StageExit::NextStage, kMiniGame6S2);
}

void MG6Manager::ShowHint() {
    // The stone phase shows nothing here, as its marker already stands over a stone.
    if (hintPhase == kPhaseGrain) {
        if (BahanInput* grain = OrderedGrain()) grain->GiveHint(true);
    } else if (hintPhase == kPhaseCrank) {
        if (MG6Movement* handle = griller.get()) handle->GiveHint(true);
    }
}

// Every hint goes, whichever phase showed it: the phase may have changed since.
void MG6Manager::HideHints() {
    for (const Handle<BahanInput>& grain : BI)
        if (grain) grain->GiveHint(false);
    if (MG6Movement* handle = griller.get()) handle->GiveHint(false);
}

void MG6Manager::CheckAFK() {
    if (!isAllBatuRemoved()) return;
    _idle.Watch([this] { ShowHint(); }, [this] { HideHints(); });
}

}  // namespace farm
