/*
 * Turns the rabbit's movement flags into one of two fork states at each update; walking in and out
 * count as walking.
 */
#include "MG5ForkSwing.h"

#include "HayNames.h"
#include "MG5Movement.h"

namespace farm {

void MG5ForkSwing::Update() {
    const MG5Movement* movement = rabbit.get();
    Animator* fork = animator.get();
    if (!movement || !fork) return;
    const bool walking = movement->isMoving() || movement->isStarting() || movement->isEnding();
    fork->Play(walking ? hay::kForkDigState : hay::kForkRestState);
}

}  // namespace farm
