/*
 * Lets the worm be pulled like a tuber, but the pull ends in a sad mascot instead of a harvest. No
 * flag blocks a repeat: a new press arms the gesture again.
 */
#include "PlantedWorm.h"

#include "HarvestNames.h"
#include "Sfx.h"
#include "SpriteRenderer.h"
#include "TuberFieldManager.h"

namespace farm {

namespace {
// Falls inside the 1.4 s pulled clip, while the worm is still shaking its head above the soil.
constexpr double kSadDelay = 0.75;
}  // namespace

bool PlantedWorm::HasPicture() const {
    const Object* third = object().GetChild(2);
    const SpriteRenderer* picture = third ? third->GetComponent<SpriteRenderer>() : nullptr;
    return picture && !picture->sprite.empty();
}

void PlantedWorm::OnPointerDown() {
    if (!HasPicture()) return;
    _pull.Begin();
}

void PlantedWorm::OnPointerDrag() {
    if (!_pull.active() || !HasPicture()) return;
    if (_pull.Pulled()) {
        _pull.Cancel();
        if (animator) animator->Play(kWormPulledState);
        StartRoutine(SadAfterAWhile());
    }
}

void PlantedWorm::OnPointerUp() {
    if (_pull.active() && animator) animator->Play(kWormIdleState);
    _pull.Cancel();
}

Routine PlantedWorm::SadAfterAWhile() {
    co_await Wait{kSadDelay};
    PlaySfx(wrongSound);
    if (TuberFieldManager* manager = TuberFieldManager::instance.get()) manager->MakeMascotSad();
}

}  // namespace farm
