/*
 * The fork digs while ForkingRabbit reports moving, starting or ending, so the self-driven walks
 * count too, and rests otherwise.
 */
#include "ForkSwing.h"

#include "ForkingRabbit.h"
#include "HayNames.h"

namespace farm {

void ForkSwing::Update() {
    const ForkingRabbit* movement = rabbit.get();
    Animator* fork = animator.get();
    if (!movement || !fork) return;
    const bool walking = movement->isMoving() || movement->isStarting() || movement->isEnding();
    fork->Play(walking ? hay::kForkDigState : hay::kForkRestState);
}

}  // namespace farm
