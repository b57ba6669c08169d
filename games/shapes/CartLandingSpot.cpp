/*
 * Lets a cart spot catch the falling fruit that was aimed at it, marks it landed, and plays the
 * sound and the cart's bump. ShapePiece::Init clears the same isThrowed flag for the next round.
 */
#include "CartLandingSpot.h"

#include "Collider.h"
#include "Engine.h"
#include "Rigidbody.h"
#include "Sfx.h"
#include "ShapesManager.h"
#include "ShapesNames.h"
#include "ThrowableFruit.h"

namespace farm {

namespace {
int ChildIndex(const Object& o) {
    const Object* parent = o.parent();
    if (!parent) return -1;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i) == &o) return i;
    return -1;
}
}  // namespace

// In round 2, basket child 1 belongs to cart child 1 + 3 * 1 = 4, the same sum
// BasketThrower::Launch aims with; change both together.
bool CartLandingSpot::IsMine(const Object& fruitSpot) const {
    const ShapesManager* game = ShapesManager::instance.get();
    if (!game) return false;
    return ChildIndex(object()) ==
           ChildIndex(fruitSpot) + ShapesManager::kPiecesPerRound * (game->round() - 1);
}

void CartLandingSpot::OnTriggerEnter(Collider& other) {
    Object& spot = other.object();
    auto* fruit = spot.GetComponent<ThrowableFruit>();
    const auto* body = spot.GetComponent<Rigidbody>();
    // Setting isThrowed below makes a second contact by the same fruit end here.
    if (!fruit || !body || fruit->isThrowed || body->isKinematic || body->velocity().y >= 0 || !IsMine(spot))
        return;
    fruit->isThrowed = true;
    PlaySfx(land);
    if (Animator* cart = cartAnimator.get()) cart->Play(shapes::kCartBumpState, 0);
}

}  // namespace farm
