// MG5ForkSwing: the pitchfork in the rabbit's paws digs into the hay while the rabbit walks and
// rests while it stands, following the rabbit's MG5Movement on the parent object.
#pragma once

#include "Animator.h"
#include "Component.h"

namespace farm {

class MG5Movement;

class MG5ForkSwing : public ComponentOf<MG5ForkSwing> {
public:
    Handle<MG5Movement> rabbit;
    Handle<Animator> animator;

    void Update() override;
};

}  // namespace farm
