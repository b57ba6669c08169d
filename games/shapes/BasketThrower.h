// BasketThrower: the rabbit's throw in the shape game, on the mascot. The throw animation
// calls ThrowBasket as it begins; from then on the basket's fruit are launched one after
// another, each on a flight that comes down on its own spot in the cart, whatever the rabbit
// is asked to do meanwhile (a round must never wait for a fruit that was not thrown).
#pragma once

#include "Assets.h"
#include "Component.h"
#include "Vec2.h"
#include "Vec3.h"

namespace farm {

class BasketThrower : public ComponentOf<BasketThrower> {
public:
    static constexpr double kWindUp = 0.3;    // the paw swings back before the first fruit goes
    static constexpr double kBetween = 0.2;   // one fruit after another
    static constexpr float kArcAbove = 1.6f;  // the flight's top, above the higher of its two ends

    Handle<Object> basket;  // its children are the fruit spots, in throwing order
    Handle<Object> cart;    // its children are the cart spots, three per round
    AudioClip toss;

    const OperationTable& Operations() const override;
    void ThrowBasket();

    // The launch velocity under `gravity` that goes over a top `arcAbove` units higher than
    // both ends and comes down on `to`.
    static Vec2 LaunchVelocity(Vec2 from, Vec2 to, Vec2 gravity, float arcAbove);

private:
    Routine Launch();
};

}  // namespace farm
