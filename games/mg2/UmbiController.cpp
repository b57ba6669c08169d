#include "UmbiController.h"

#include "Engine.h"
#include "GameManager.h"
#include "MG2Manager.h"
#include "MousePosition.h"
#include "SpriteRenderer.h"
#include "VectorMath.h"

namespace farm {

namespace {
constexpr float kPullDistance = 1;    // upwards, world units
constexpr float kHintRise = 2.55f;    // how far the marker travels above the tuber
constexpr float kHintSpeed = 2;       // units per second
constexpr double kHarvestTime = 1.5;  // from the pull to the basket
constexpr double kHintPause = 0.25;   // the marker's rest at the top
}  // namespace

void UmbiController::OnStart() {
    _animator = GetComponent<Animator>();
    _isHarvesting = false;
}

const OperationTable& UmbiController::Operations() const {
    static const OperationTable table = {Op("Destroy", &UmbiController::Destroy)};
    return table;
}

Sprite UmbiController::Picture() const {
    const Object* third = object().GetChild(2);
    const SpriteRenderer* picture = third ? third->GetComponent<SpriteRenderer>() : nullptr;
    return picture ? picture->sprite : Sprite{};
}

void UmbiController::OnPointerDown() {
    if (_isHarvesting || Picture().empty()) return;
    _isDragging = true;
    _initPos = GetMousePos();
}

void UmbiController::OnPointerDrag() {
    if (!_isDragging || Picture().empty()) return;
    if (GetMousePos().y - _initPos.y > kPullDistance) {
        _isDragging = false;
        StartRoutine(PlayAnim());
    } else if (_animator) {
        _animator->Play("Umbi_Goyang");
    }
}

void UmbiController::OnPointerUp() {
    if (_isDragging && _animator) _animator->Play("Umbi_Idle");
    _isDragging = false;
}

Routine UmbiController::PlayAnim() {
    _isHarvesting = true;
    if (_animator) _animator->Play("Umbi_Harvest");
    if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(harvest);
    co_await Wait{kHarvestTime};
    if (MG2Manager* manager = MG2Manager::instance.get()) manager->HarvestToBasket(Picture());
}

void UmbiController::GiveHint(bool show) {
    _isShowingHint = show;
    if (show) {
        if (_hint) _currHint = &engine().Instantiate(*_hint, object().position());
    } else if (Object* hint = _currHint.get()) {
        engine().Destroy(*hint);
    }
}

void UmbiController::Update() {
    Object* hint = _currHint.get();
    if (!_isShowingHint || !hint) return;
    const Vec3 top = object().position() + Vec3{0, kHintRise, 0};
    hint->SetPosition(
        MoveTowards(hint->position(), top, kHintSpeed * static_cast<float>(engine().deltaTime())));
    if (SamePosition(hint->position(), top)) StartRoutine(DelayedResetPos());
}

Routine UmbiController::DelayedResetPos() {
    co_await Wait{kHintPause};
    if (Object* hint = _currHint.get()) hint->SetPosition(object().position());
}

void UmbiController::Destroy() {
    engine().Destroy(object());
}

}  // namespace farm
