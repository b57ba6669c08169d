/*
 * Carries one bunny from its hole to its removal. StartJump brings it up after a second; then a
 * tap, or the animator reaching the escape state, starts DelayDestroy, which frees the colour in
 * WhackManager and destroys the object.
 */
#include "PoppingBunny.h"

#include "Engine.h"
#include "Sfx.h"
#include "WhackManager.h"
#include "WhackNames.h"

namespace farm {

void PoppingBunny::OnStart() {
    _anim = GetComponent<Animator>();
    StartRoutine(StartJump());
    whacked = false;
}

void PoppingBunny::OnPointerDown() {
    // Taps during the second before removal must not score again.
    if (whacked) return;
    whacked = true;
    if (_anim) _anim->Play(whack::kWhackState);
    PlaySfx(bonk);
    PlaySfx(giggle);
    if (WhackManager* manager = WhackManager::instance.get()) manager->score += WhackManager::kWhackPoints;
    StartRoutine(DelayDestroy());
}

void PoppingBunny::Update() {
    // One countdown is enough: any later one would end with the bunny it counts for.
    if (_isLeaving || !_anim || !_anim->IsInState(whack::kEscapeState)) return;
    _isLeaving = true;
    StartRoutine(DelayDestroy());
}

Routine PoppingBunny::StartJump() {
    co_await Wait{1.0};
    if (_anim) _anim->Play(whack::kJumpState);
    PlaySfx(hop);
}

Routine PoppingBunny::DelayDestroy() {
    co_await Wait{1.0};
    if (WhackManager* manager = WhackManager::instance.get()) manager->SetBunnyReady(index);
    engine().Destroy(object());
}

}  // namespace farm
