/*
 * Runs one bunny's life: it jumps a second after its start, and is destroyed a second after it is
 * whacked or seen in the escape state. Just before it goes, it reports its index to the manager.
 */
#include "MG9RabbitManager.h"

#include "Engine.h"
#include "MG9Manager.h"
#include "Sfx.h"
#include "WhackNames.h"

namespace farm {

void MG9RabbitManager::OnStart() {
    _anim = GetComponent<Animator>();
    StartRoutine(StartJump());
    _isWhacked = false;
}

void MG9RabbitManager::OnPointerDown() {
    // The bunny stays for a second after the hit, and further taps in that time must not score or
    // start another countdown.
    if (_isWhacked) return;
    _isWhacked = true;
    if (_anim) _anim->Play(kWhackState);
    PlaySfx(bonk);
    if (MG9Manager* manager = MG9Manager::instance.get()) manager->score += MG9Manager::kWhackPoints;
    StartRoutine(DelayDestroy());
}

void MG9RabbitManager::Update() {
    // One countdown is enough: any later one would end with the bunny it counts for.
    if (_isLeaving || !_anim || !_anim->IsInState(kEscapeState)) return;
    _isLeaving = true;
    StartRoutine(DelayDestroy());
}

Routine MG9RabbitManager::StartJump() {
    co_await Wait{1.0};
    if (_anim) _anim->Play(kJumpState);
    PlaySfx(hop);
}

Routine MG9RabbitManager::DelayDestroy() {
    co_await Wait{1.0};
    if (MG9Manager* manager = MG9Manager::instance.get()) manager->SetBunnyReady(index);
    engine().Destroy(object());
}

}  // namespace farm
