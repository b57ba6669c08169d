// GrillEffects: two animation operations the roasting scene binds from its clips:
// the food on the grill reacting, and a puff of smoke.
#pragma once

#include <string>

#include "Animator.h"
#include "Component.h"

namespace farm {

class GrillEffects : public ComponentOf<GrillEffects> {
public:
    Handle<Animator> food;
    Handle<Animator> smoke;

    const OperationTable& Operations() const override;

    void PlayFood(std::string state);
    void PuffSmoke();
};

}  // namespace farm
