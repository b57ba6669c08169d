/*
 * Compares the score with the markers, the rabbit's x with its bounds and the cows with their
 * lanes, and returns the text of the first mismatch found. It reads the live game without changing
 * it. With no manager instance there is nothing to check, so the result is empty.
 */
#include "MG7Invariants.h"

#include "Collider.h"
#include "Engine.h"
#include "MG7Manager.h"
#include "MG7Movement.h"
#include "MG7SapiManager.h"

namespace farm {

namespace {
std::string CheckScore(const MG7Manager& game) {
    if (game.score() < 0 || game.score() > MG7Manager::kFeedsToWin) return "the score left 0 to 6";
    // A marker without a renderer does not count as cleared; at score 2 exactly two markers must
    // have an empty sprite.
    int cleared = 0;
    for (const Handle<Object>& point : game.targetPoints)
        if (const auto* r = point ? point->GetComponent<SpriteRenderer>() : nullptr; r && r->sprite.empty())
            ++cleared;
    if (cleared != game.score()) return "the cleared markers are not the fed cows";
    return {};
}

std::string CheckCows(const Engine& engine, const MG7Manager& game) {
    int perLane[MG7Manager::kLanes] = {};
    for (const MG7SapiManager* cow : engine.FindAll<MG7SapiManager>()) {
        // A destroyed cow is skipped, so it cannot count against its successor in the lane.
        if (cow->object().isDestroyed()) continue;
        const Object* spawn = cow->object().parent();
        const Object* lane = spawn ? spawn->parent() : nullptr;
        for (int i = 0; i < MG7Manager::kLanes; ++i)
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

std::string CheckMG7Invariants(const Engine& engine) {
    const MG7Manager* game = MG7Manager::instance.get();
    if (!game) return {};
    if (std::string broken = CheckScore(*game); !broken.empty()) return broken;
    if (const MG7Movement* rabbit = game->RM.get()) {
        // The tolerance of 0.001 lets x from -7.001 to 5.001 pass.
        const float x = rabbit->object().position().x;
        if (x < MG7Movement::kLeftBound - 1e-3f || x > MG7Movement::kRightBound + 1e-3f)
            return "the rabbit is beyond its reach";
    }
    return CheckCows(engine, *game);
}

}  // namespace farm
