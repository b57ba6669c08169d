/*
 * Lets the worm be pulled like a plant, but a completed pull plays its own animation and, after a
 * delay, the wrong sound and the rabbit's sad reaction.
 */
#include "CacingManager.h"

#include "HarvestNames.h"
#include "MG2Manager.h"
#include "Sfx.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
constexpr double kSadDelay = 0.75;
}  // namespace

// False if the third child, its renderer or its sprite is missing; presses and drags are then
// ignored.
bool CacingManager::HasPicture() const {
    const Object* third = object().GetChild(2);
    const SpriteRenderer* picture = third ? third->GetComponent<SpriteRenderer>() : nullptr;
    return picture && !picture->sprite.empty();
}

void CacingManager::OnPointerDown() {
    if (!HasPicture()) return;
    _pull.Begin();
}

void CacingManager::OnPointerDrag() {
    if (!_pull.active() || !HasPicture()) return;
    if (_pull.Pulled()) {
        // Ending the pull here makes it fire once per press and keeps OnPointerUp from replacing
        // the pulled animation with the idle one.
        _pull.Cancel();
        if (_animator) _animator->Play(kWormPulledState);
        StartRoutine(PlayAudio());
    }
}

void CacingManager::OnPointerUp() {
    if (_pull.active() && _animator) _animator->Play(kWormIdleState);
    _pull.Cancel();
}

Routine CacingManager::PlayAudio() {
    co_await Wait{kSadDelay};
    PlaySfx(salah);
    if (MG2Manager* manager = MG2Manager::instance.get()) manager->animSad();
}

}  // namespace farm
