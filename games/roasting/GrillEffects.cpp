/*
 * Lets clips restart the food's or the smoke's animation by operation name; without the animator a
 * call does nothing.
 */
#include "GrillEffects.h"

#include "RoastingNames.h"

namespace farm {

const OperationTable& GrillEffects::Operations() const {
    static const OperationTable table = {Op(roasting::kPlayFoodOp, &GrillEffects::PlayFood),
                                         Op(roasting::kPuffSmokeOp, &GrillEffects::PuffSmoke)};
    return table;
}

// A state the animator lacks is ignored; the 0 starts it from its beginning.
void GrillEffects::PlayFood(std::string state) {
    if (Animator* animator = food.get(); animator && animator->HasState(state)) animator->Play(state, 0);
}

void GrillEffects::PuffSmoke() {
    if (Animator* animator = smoke.get()) animator->Play(roasting::kSmokePuffState, 0);
}

}  // namespace farm
