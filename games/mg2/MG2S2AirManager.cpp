/*
 * Lets the water's animation act on the stage through two named operations: one starts the running
 * sound, the other opens the cart's collider for fruit and silences the water.
 */
#include "MG2S2AirManager.h"

#include "HarvestNames.h"
#include "MG2S2CartManager.h"
#include "Sfx.h"

namespace farm {

const OperationTable& MG2S2AirManager::Operations() const {
    static const OperationTable table = {Op(kPlaySfxOp, &MG2S2AirManager::PlaySFX),
                                         Op(kEnableCartOp, &MG2S2AirManager::EnableCart)};
    return table;
}

void MG2S2AirManager::PlaySFX() {
    PlaySfx(waterSFX);
}

void MG2S2AirManager::EnableCart() {
    if (MG2S2CartManager* cart = MG2S2CartManager::instance.get()) cart->EnableCollider();
    StopSfx();
}

}  // namespace farm
