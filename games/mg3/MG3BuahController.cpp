#include "MG3BuahController.h"

#include "Collider.h"
#include "Engine.h"
#include "GameManager.h"
#include "MG3Manager.h"
#include "SpriteRenderer.h"
#include "VectorMath.h"

namespace farm {

namespace {
constexpr float kHintStartBelow = 0.75f;
const Vec3 kHintTravel{0.92f, -2.08f, 0};  // from the fruit: down and to the right
constexpr float kHintSpeed = 2;            // units per second
constexpr double kHintPause = 0.25;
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
    static const OperationTable table = {Op("Destroy", &MG3BuahController::Destroy)};
    return table;
}

Vec2 MG3BuahController::GetMousePos() {
    return engine().ScreenToWorld(engine().input().PrimaryPosition());
}

Sprite MG3BuahController::Picture() const {
    const SpriteRenderer* picture = GetComponent<SpriteRenderer>();
    return picture ? picture->sprite : Sprite{};
}

void MG3BuahController::OnPointerDown() {
    if (Picture().empty() || GameWon()) return;
    isDragging = true;
    _initPos = GetMousePos();
}

void MG3BuahController::OnPointerDrag() {
    if (!isDragging || Picture().empty()) return;
    const Vec2 at = GetMousePos();
    if ((at - _initPos).LengthSquared() > kPickDistance * kPickDistance) {
        isDragging = false;
        if (_animator) _animator->Play("Buah_Idle");
        _harvestPoint = at;
        isHarvesting = true;
        if (auto* picture = GetComponent<SpriteRenderer>()) picture->sortingOrder = kFlyingOrder;
        if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(pick);
    } else if (_animator) {
        _animator->Play("Buah_Goyang");
    }
}

void MG3BuahController::OnPointerUp() {
    if (isDragging && _animator) _animator->Play("Buah_Idle");
    isDragging = false;
}

void MG3BuahController::Update() {
    if (isHarvesting) Fly();
    MoveHint();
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
    if (show) {
        if (_hint)
            _currHint = &engine().Instantiate(*_hint, object().position() - Vec3{0, kHintStartBelow, 0});
        isShowingHint = true;
        return;
    }
    if (Object* hint = _currHint.get()) engine().Destroy(*hint);
    isShowingHint = false;
}

void MG3BuahController::MoveHint() {
    Object* hint = _currHint.get();
    if (!isShowingHint || !hint) return;
    const Vec3 end = object().position() + kHintTravel;
    hint->SetPosition(
        MoveTowards(hint->position(), end, kHintSpeed * static_cast<float>(engine().deltaTime())));
    // One return per arrival: the marker rests on the end point until it goes back.
    if (SamePosition(hint->position(), end) && !_resetPending) {
        _resetPending = true;
        StartRoutine(DelayedResetPost());
    }
}

Routine MG3BuahController::DelayedResetPost() {
    co_await Wait{kHintPause};
    _resetPending = false;
    if (Object* hint = _currHint.get()) hint->SetPosition(object().position() - Vec3{0, kHintStartBelow, 0});
}

void MG3BuahController::OnDestroy() {
    // The marker has no parent: it would stay behind, pointing at nothing, when a new set of
    // fruits replaces this one.
    if (Object* hint = _currHint.get()) engine().Destroy(*hint);
}

void MG3BuahController::Destroy() {
    engine().Destroy(object());
}

}  // namespace farm
