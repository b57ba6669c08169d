#include "PickableFruit.h"

#include "Collider.h"
#include "Engine.h"
#include "PickingManager.h"
#include "PickingNames.h"
#include "Sfx.h"
#include "SpriteRenderer.h"
#include "VectorMath.h"

namespace farm {

namespace {
constexpr int kFlyingOrder = 40;  // over the plants, the bubble and the basket

bool GameWon() {
    const PickingManager* manager = PickingManager::instance.get();
    return manager && manager->isGameOver;
}
}  // namespace

void PickableFruit::OnStart() {
    if (!animator) animator = GetComponent<Animator>();
    isHarvesting = false;
}

const OperationTable& PickableFruit::Operations() const {
    static const OperationTable table = {Op(picking::kDestroyOp, &PickableFruit::Destroy)};
    return table;
}

Sprite PickableFruit::Picture() const {
    const SpriteRenderer* picture = GetComponent<SpriteRenderer>();
    return picture ? picture->sprite : Sprite{};
}

void PickableFruit::OnPointerDown() {
    if (Picture().empty() || GameWon()) return;
    isDragging = true;
    _finger = CurrentFinger();
    _pull.Begin(PointerWorldOf(_finger));
    PlaySfx(grab);
}

void PickableFruit::OnPointerDrag() {
    if (!isDragging || Picture().empty()) return;
    const Vec2 at = PointerWorldOf(_finger);  // the finger that took it, whatever others do
    if (_pull.Pulled(at)) {
        isDragging = false;
        _pull.Cancel();
        if (animator) animator->Play(picking::kFruitIdleState);
        _harvestPoint = at;
        isHarvesting = true;
        if (auto* picture = GetComponent<SpriteRenderer>()) picture->sortingOrder = kFlyingOrder;
        PlaySfx(pick);
    } else if (animator) {
        animator->Play(picking::kFruitWobbleState);
    }
}

void PickableFruit::OnPointerUp() {
    if (isDragging && animator) animator->Play(picking::kFruitIdleState);
    isDragging = false;
    _pull.Cancel();
}

void PickableFruit::Update() {
    if (isHarvesting) Fly();
}

void PickableFruit::Fly() {
    const Vec3 target{_harvestPoint.x, _harvestPoint.y, 0};
    object().SetPosition(
        MoveTowards(object().position(), target, kFlightSpeed * static_cast<float>(engine().deltaTime())));
    if (!SamePosition(object().position(), target)) return;
    isHarvesting = false;
    const Sprite picked = Picture();
    if (PickingManager* manager = PickingManager::instance.get()) manager->HarvestToBasket(picked);
    if (auto* picture = GetComponent<SpriteRenderer>()) picture->sprite = {};
    // Gone from view, it must not catch the touches meant for a fruit it landed in front of.
    if (auto* collider = GetComponent<Collider>()) collider->enabled = false;
}

void PickableFruit::GiveHint(bool show) {
    isShowingHint = show;
    if (!show) return _hintHand.Hide();
    if (!hint) return;
    Object* glove = _hintHand.Show(*hint, object());
    if (!glove) return;
    // The glove drags a picture of this fruit from its stalk into the basket, at the glove's
    // pace: a finger that goes the same way picks the fruit on the way (the basket is farther
    // than a pick's pull from every spot) and the fruit goes where the glove said.
    if (auto* motion = glove->GetComponent<HintHandMotion>(); motion && hintGoal) {
        motion->travel = hintGoal->position().xy() - object().position().xy();
        motion->travelSeconds = motion->travel.Length() / kHintSpeed;
    }
    if (Object* carried = glove->Find(picking::kHintFruitObject))
        if (auto* picture = carried->GetComponent<SpriteRenderer>()) picture->sprite = Picture();
}

void PickableFruit::OnDestroy() {
    // The glove has no parent: it would stay behind, pointing at nothing, when a new set of
    // fruits replaces this one.
    _hintHand.Hide();
}

void PickableFruit::Destroy() {
    engine().Destroy(object());
}

}  // namespace farm
