/*
 * Offers two operations by name: one starts the running sound, the other opens the cart and ends
 * the sound, so they belong in that order.
 */
#include "CartWater.h"

#include "HarvestNames.h"
#include "Sfx.h"
#include "WashingCart.h"

namespace farm {

const OperationTable& CartWater::Operations() const {
    static const OperationTable table = {Op(kPlaySfxOp, &CartWater::PlaySFX),
                                         Op(kEnableCartOp, &CartWater::EnableCart)};
    return table;
}

void CartWater::PlaySFX() {
    PlaySfx(runningSound);
}

void CartWater::EnableCart() {
    if (WashingCart* cart = WashingCart::instance.get()) cart->EnableCollider();
    // Outside the test above, so the sound ends even when there is no cart.
    StopSfx();
}

}  // namespace farm
