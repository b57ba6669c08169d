// CartLandingSpot: a fruit spot in the shape game's cart. Its small trigger catches the basket
// fruit aimed at it as that fruit comes down: the fruit has landed (isThrowed), the cart
// bumps and the landing is heard. Another fruit passing by, or one still rising, is not its own.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"

namespace farm {

class CartLandingSpot : public ComponentOf<CartLandingSpot> {
public:
    Handle<Animator> cartAnimator;
    AudioClip land;

    void OnTriggerEnter(Collider& other) override;

private:
    bool IsMine(const Object& fruitSpot) const;
};

}  // namespace farm
