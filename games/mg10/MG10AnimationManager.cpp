/*
 * Offers two operations to the scene's clips, one playing a named state on the food's animator and
 * one restarting the smoke puff.
 */
#include "MG10AnimationManager.h"
#include "RoastingNames.h"

namespace farm {

const OperationTable& MG10AnimationManager::Operations() const {
    static const OperationTable table = {Op(roasting::kPlayFoodOp, &MG10AnimationManager::AnimasiMasak),
                                         Op(roasting::kPuffSmokeOp, &MG10AnimationManager::AnimasiAsap)};
    return table;
}

void MG10AnimationManager::AnimasiMasak(std::string bahan) {
    // A name without a state of its own is ignored, so the food keeps its current animation.
    if (Animator* animator = animatorMasak.get(); animator && animator->HasState(bahan))
        animator->Play(bahan, 0);
}

void MG10AnimationManager::AnimasiAsap() {
    if (Animator* animator = animatorAsap.get()) animator->Play(roasting::kSmokePuffState, 0);
}

}  // namespace farm
