// MG10AnimationManager: two animation operations the roasting scene binds from its clips:
// the food on the grill reacting, and a puff of smoke.
#pragma once

#include <string>

#include "Animator.h"
#include "Component.h"

namespace farm {

class MG10AnimationManager : public ComponentOf<MG10AnimationManager> {
public:
    Handle<Animator> animatorMasak;
    Handle<Animator> animatorAsap;

    const OperationTable& Operations() const override;

    void AnimasiMasak(std::string bahan);
    void AnimasiAsap();
};

}  // namespace farm
