#include "MG3BuahController.h"

#include "Collider.h"
#include "Engine.h"
#include "MG3Manager.h"
#include "PickingNames.h"
#include "Sfx.h"
#include "SpriteRenderer.h"
#include "VectorMath.h"

namespace farm {

namespace {
constexpr int kFlyingOrder = 40;  // over the plants, the bubble and the basket

bool GameWon() {
    const MG3Manager* manager = MG3Manager::instance.get();
    return manager && manager->isGameOver;
}
}  // namespace

void MG3BuahController::OnStart() {
    if (!_animator) _animator = GetComponent<Animator>();
    isHarvesting = false;
}

const OperationTable& MG3BuahController::Operations() const {
    static const OperationTable table = {Op(picking::kDestroyOp, &MG3BuahController::Destroy)};
    return table;
}

Sprite MG3BuahController::Picture() const {
    const SpriteRenderer* picture = GetComponent<SpriteRenderer>();
    return picture ? picture->sprite : Sprite{};
}

void MG3BuahController::OnPointerDown() {
    if (Picture().empty() || GameWon()) return;
    isDragging = true;
    _finger = CurrentFinger();
    _pull.Begin(PointerWorldOf(_finger));
    PlaySfx(grab);
}

void MG3BuahController::OnPointerDrag() {
    if (!isDragging || Picture().empty()) return;
    const Vec2 at = PointerWorldOf(_finger);  // the finger that took it, whatever others do
    if (_pull.Pulled(at)) {
        isDragging = false;
        _pull.Cancel();
        if (_animator) _animator->Play(picking::kFruitIdleState);
        _harvestPoint = at;
        isHarvesting = true;
        if (auto* picture = GetComponent<SpriteRenderer>()) picture->sortingOrder = kFlyingOrder;
        PlaySfx(pick);
    } else if (_animator) {
        _animator->Play(picking::kFruitWobbleState);
    }
}

void MG3BuahController::OnPointerUp() {
    if (isDragging && _animator) _animator->Play(picking::kFruitIdleState);
    isDragging = false;
    _pull.Cancel();
}

void MG3BuahController::Update() {
    if (isHarvesting) Fly();
}

void MG3BuahController::Fly() {
    const Vec3 target{_harvestPoint.x, _harvestPoint.y, 0};
    object().SetPosition(
        MoveTowards(object().position(), target, kFlightSpeed * static_cast<float>(engine().deltaTime())));
    if (!SamePosition(object().position(), target)) return;
    isHarvesting = false;
    const Sprite picked = Picture();
    if (MG3Manager* manager = MG3Manager::instance.get()) manager->HarvestToBasket(picked);
    if (auto* picture = GetComponent<SpriteRenderer>()) picture->sprite = {};
    // Gone from view, it must not catch the touches meant for a fruit it landed in front of.
    if (auto* collider = GetComponent<Collider>()) collider->enabled = false;
}

void MG3BuahController::GiveHint(bool show) {
    isShowingHint = show;
    if (!show) return _currHint.Hide();
    if (_hint) _currHint.Show(*_hint, object());
}

void MG3BuahController::OnDestroy() {
    // The glove has no parent: it would stay behind, pointing at nothing, when a new set of
    // fruits replaces this one.
    _currHint.Hide();
}

void MG3BuahController::Destroy() {
    engine().Destroy(object());
}

}  // namespace farm
