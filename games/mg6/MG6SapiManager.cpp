/*
 * Turns a tap into one moo: playAngwy raises _isAngwy around its wait, and OnPointerDown tests
 * that flag so reactions do not overlap.
 */
#include "MG6SapiManager.h"

#include "MillNames.h"
#include "Sfx.h"

namespace farm {

void MG6SapiManager::OnCreate() {
    if (!_anim) _anim = GetComponent<Animator>();
}

void MG6SapiManager::OnPointerDown() {
    if (!_isAngwy) StartRoutine(playAngwy());
}

Routine MG6SapiManager::playAngwy() {
    _isAngwy = true;
    if (Animator* anim = _anim.get()) anim->Play(millnames::kCowMoo, 0);
    PlaySfx(moo);
    co_await Wait{kReactSeconds};
    _isAngwy = false;
}

}  // namespace farm
