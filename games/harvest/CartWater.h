// CartWater: the water in the cart. Its fill animation sounds the running water and,
// once the cart is full, opens the cart for washing.
#pragma once

#include "Assets.h"
#include "Component.h"

namespace farm {

class CartWater : public ComponentOf<CartWater> {
public:
    AudioClip runningSound;

    const OperationTable& Operations() const override;
    void PlaySFX();
    void EnableCart();
};

}  // namespace farm
