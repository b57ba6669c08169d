// ForkSwing: the pitchfork in the rabbit's paws digs into the hay while the rabbit walks and
// rests while it stands, following the rabbit's ForkingRabbit on the parent object.
#pragma once

#include "Animator.h"
#include "Component.h"

namespace farm {

class ForkingRabbit;

class ForkSwing : public ComponentOf<ForkSwing> {
public:
    Handle<ForkingRabbit> rabbit;
    Handle<Animator> animator;

    void Update() override;
};

}  // namespace farm
