/*
 * Checks the state of one frame and returns the first broken rule as text. The score and its
 * markers come first, then the rabbit's position, then each cow. It only reads the game, and with
 * no manager there is nothing to check.
 */
#include "CowsInvariants.h"

#include "Collider.h"
#include "CowWalker.h"
#include "CowsManager.h"
#include "Engine.h"
#include "ThrowingRabbit.h"

namespace farm {

namespace {
std::string CheckScore(const CowsManager& game) {
    if (game.score() < 0 || game.score() > CowsManager::kFeedsToWin) return "the score left 0 to 6";
    int cleared = 0;
    // A marker counts as cleared once its sprite is empty, so a score of 2 needs exactly two
    // emptied sprites.
    for (const Handle<Object>& point : game.targetPoints)
        if (const auto* r = point ? point->GetComponent<SpriteRenderer>() : nullptr; r && r->sprite.empty())
            ++cleared;
    if (cleared != game.score()) return "the cleared markers are not the fed cows";
    return {};
}

std::string CheckCows(const Engine& engine, const CowsManager& game) {
    int perLane[CowsManager::kLanes] = {};
    for (const CowWalker* cow : engine.FindAll<CowWalker>()) {
        // A cow already destroyed must not count against the one that replaces it in the lane.
        if (cow->object().isDestroyed()) continue;
        // A cow hangs under an end of the lane, and that end under the lane, so the lane is its
        // grandparent.
        const Object* spawn = cow->object().parent();
        const Object* lane = spawn ? spawn->parent() : nullptr;
        for (int i = 0; i < CowsManager::kLanes; ++i)
            if (lane && i < static_cast<int>(game.lanes.size()) && game.lanes[i].get() == lane &&
                ++perLane[i] > 1)
                return "two cows in lane " + std::to_string(i + 1);
        const auto* area = cow->GetComponent<Collider>();
        if (cow->isReturning() && area && area->enabled) return "a leaving cow can still be fed";
        if (game.isGameOver() && !cow->isReturning()) return "a cow stays after the win";
    }
    return {};
}
}  // namespace

std::string CheckCowsInvariants(const Engine& engine) {
    const CowsManager* game = CowsManager::instance.get();
    if (!game) return {};
    if (std::string broken = CheckScore(*game); !broken.empty()) return broken;
    if (const ThrowingRabbit* rabbit = game->rabbit.get()) {
        const float x = rabbit->object().position().x;
        // The small margin lets a position clamped to the bound differ from it by float rounding.
        if (x < ThrowingRabbit::kLeftBound - 1e-3f || x > ThrowingRabbit::kRightBound + 1e-3f)
            return "the rabbit is beyond its reach";
    }
    return CheckCows(engine, *game);
}

}  // namespace farm
