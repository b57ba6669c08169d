#include "BasketThrower.h"

#include <algorithm>
#include <cmath>

#include "Engine.h"
#include "PhysicsWorld.h"
#include "Sfx.h"
#include "ShapesManager.h"
#include "ShapesNames.h"
#include "ThrowableFruit.h"

namespace farm {

const OperationTable& BasketThrower::Operations() const {
    static const OperationTable table = {Op(shapes::kThrowOp, &BasketThrower::ThrowBasket)};
    return table;
}

void BasketThrower::ThrowBasket() {
    StartRoutine(Launch());
}

Vec2 BasketThrower::LaunchVelocity(Vec2 from, Vec2 to, Vec2 gravity, float arcAbove) {
    const float g = std::max(-gravity.y, 0.01f);
    const float top = std::max(from.y, to.y) + arcAbove;
    const float up = std::sqrt(2 * g * (top - from.y));
    const float flight = (up + std::sqrt(2 * g * (top - to.y))) / g;
    return {(to.x - from.x) / flight, up};
}

Routine BasketThrower::Launch() {
    co_await Wait{kWindUp};
    if (!basket || !cart) co_return;
    const ShapesManager* game = ShapesManager::instance.get();
    const int row = game ? game->round() - 1 : 0;
    for (int j = 0; j < basket->childCount(); ++j) {
        Object* spot = basket->GetChild(j);
        Object* target = cart->GetChild(j + ShapesManager::kPiecesPerRound * row);
        auto* fruit = spot ? spot->GetComponent<ThrowableFruit>() : nullptr;
        if (!fruit || !target || !spot->activeSelf()) continue;
        const Vec2 gravity = engine().physics().gravity();
        // The physics steps speed up before they move, which would bring the fruit down a little
        // short; half a step's worth of gravity less at the launch keeps it on the exact arc.
        fruit->launchVelocity =
            LaunchVelocity(spot->position().xy(), target->position().xy(), gravity, kArcAbove) -
            gravity * static_cast<float>(Engine::kFixedDeltaTime / 2);
        fruit->startThrow = true;
        PlaySfx(toss);
        co_await Wait{kBetween};
    }
}

}  // namespace farm
