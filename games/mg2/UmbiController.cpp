/*
 * Turns a press and drag on a tuber into a harvest. A press begins the pull, dragging wobbles the
 * plant until the pull is long enough, and then PlayAnim runs the harvest clip and gives the
 * picture to MG2Manager.
 */
#include "UmbiController.h"

#include "Engine.h"
#include "HarvestNames.h"
#include "MG2Manager.h"
#include "Sfx.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
constexpr double kHarvestTime = 1.5;  // from the pull to the basket
}  // namespace

void UmbiController::OnStart() {
    _animator = GetComponent<Animator>();
    _isHarvesting = false;
}

const OperationTable& UmbiController::Operations() const {
    static const OperationTable table = {Op(kDestroyOp, &UmbiController::Destroy)};
    return table;
}

Sprite UmbiController::Picture() const {
    // Child 2 is the picture in the order BuildPlantTemplate creates. Without it the sprite is
    // empty, and the plant ignores presses.
    const Object* third = object().GetChild(2);
    const SpriteRenderer* picture = third ? third->GetComponent<SpriteRenderer>() : nullptr;
    return picture ? picture->sprite : Sprite{};
}

void UmbiController::OnPointerDown() {
    if (_isHarvesting || Picture().empty()) return;
    _pull.Begin();
}

void UmbiController::OnPointerDrag() {
    if (!_pull.active() || Picture().empty()) return;
    if (_pull.Pulled()) {
        // Ending the pull first makes later drags return early, so only one routine starts, and
        // the release leaves the harvest clip playing.
        _pull.Cancel();
        StartRoutine(PlayAnim());
    } else if (_animator) {
        _animator->Play(kTuberWobbleState);
    }
}

void UmbiController::OnPointerUp() {
    if (_pull.active() && _animator) _animator->Play(kTuberIdleState);
    _pull.Cancel();
}

Routine UmbiController::PlayAnim() {
    _isHarvesting = true;
    if (_animator) _animator->Play(kTuberPulledState);
    PlaySfx(harvest);
    co_await Wait{kHarvestTime};
    // Looked up after the wait, as the manager may be gone by then.
    if (MG2Manager* manager = MG2Manager::instance.get()) manager->HarvestToBasket(Picture());
}

void UmbiController::GiveHint(bool show) {
    if (!show)
        _currHint.Hide();
    else if (const Object* marker = _hint.get())
        _currHint.Show(*marker, object());
}

void UmbiController::Destroy() {
    engine().Destroy(object());
}

}  // namespace farm
