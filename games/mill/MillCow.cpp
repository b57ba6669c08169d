/*
 * A tap starts one routine that keeps its flag up across the wait, so a second tap cannot start an
 * overlapping one.
 */
#include "MillCow.h"

#include "MillNames.h"
#include "Sfx.h"

namespace farm {

void MillCow::OnCreate() {
    if (!anim) anim = GetComponent<Animator>();
}

void MillCow::OnPointerDown() {
    if (!_isReacting) StartRoutine(PlayMoo());
}

Routine MillCow::PlayMoo() {
    _isReacting = true;
    if (Animator* a = anim.get()) a->Play(millnames::kCowMoo, 0);
    PlaySfx(moo);
    co_await Wait{kReactSeconds};
    _isReacting = false;
}

}  // namespace farm
