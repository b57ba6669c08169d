/*
 * Turns a press and upward drag on a tuber into a harvest. A press arms the pull gesture; drags
 * play the wobble until the pull is long enough, then a routine waits and hands the picture to the
 * field manager, which checks it against the order. The flag raised by that routine refuses later
 * presses.
 */
#include "PlantedTuber.h"

#include "Engine.h"
#include "HarvestNames.h"
#include "Sfx.h"
#include "SpriteRenderer.h"
#include "TuberFieldManager.h"

namespace farm {

namespace {
constexpr double kHarvestTime = 1.5;  // from the pull to the basket
}  // namespace

void PlantedTuber::OnStart() {
    _animator = GetComponent<Animator>();
    _isHarvesting = false;
}

const OperationTable& PlantedTuber::Operations() const {
    static const OperationTable table = {Op(kDestroyOp, &PlantedTuber::Destroy)};
    return table;
}

Sprite PlantedTuber::Picture() const {
    // The scene builder adds soil, puff and picture in that order, so this index depends on it.
    const Object* third = object().GetChild(2);
    const SpriteRenderer* picture = third ? third->GetComponent<SpriteRenderer>() : nullptr;
    return picture ? picture->sprite : Sprite{};
}

void PlantedTuber::OnPointerDown() {
    if (_isHarvesting || Picture().empty()) return;
    _pull.Begin();
}

void PlantedTuber::OnPointerDrag() {
    if (!_pull.active() || Picture().empty()) return;
    if (_pull.Pulled()) {
        // Ending the gesture here keeps further drags from starting a second harvest, and the
        // release from playing idle over the pulled state.
        _pull.Cancel();
        StartRoutine(ComeOut());
    } else if (_animator) {
        _animator->Play(kTuberWobbleState);
    }
}

void PlantedTuber::OnPointerUp() {
    if (_pull.active() && _animator) _animator->Play(kTuberIdleState);
    _pull.Cancel();
}

Routine PlantedTuber::ComeOut() {
    _isHarvesting = true;
    if (_animator) _animator->Play(kTuberPulledState);
    PlaySfx(pullSound);
    co_await Wait{kHarvestTime};
    if (TuberFieldManager* manager = TuberFieldManager::instance.get()) manager->HarvestToBasket(Picture());
}

void PlantedTuber::GiveHint(bool show) {
    if (!show)
        _currHint.Hide();
    else if (const Object* marker = hintMarker.get())
        _currHint.Show(*marker, object());
}

void PlantedTuber::Destroy() {
    engine().Destroy(object());
}

}  // namespace farm
