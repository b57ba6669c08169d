/*
 * Reads the two hay games' managers and rabbits and returns the first broken promise as a
 * sentence, or an empty string. Each check steps aside with an empty string when its manager is
 * gone, another scene is active or the game has not started, so it can be asked in any frame.
 * Nothing is kept between calls.
 */
#include "HayInvariants.h"

#include <algorithm>
#include <cmath>

#include "CartRabbit.h"
#include "Engine.h"
#include "ForkingRabbit.h"
#include "HayCartManager.h"
#include "HayFamily.h"
#include "HayLanesManager.h"
#include "HayNames.h"
#include "Rigidbody.h"
#include "SpriteRenderer.h"
#include "TrackCow.h"

namespace farm {

namespace {
bool Shown(const Handle<Object>& o) {
    return o && o->activeInHierarchy();
}

// A marker without an object or a renderer counts as cleared.
int OpenMarkers(const HayLanesManager& game) {
    int open = 0;
    for (const auto& point : game.markers)
        if (const auto* r = point ? point->GetComponent<SpriteRenderer>() : nullptr; r && !r->sprite.empty())
            ++open;
    return open;
}

std::string CheckButtons(const HayLanesManager& game, const ForkingRabbit& rabbit) {
    const bool left = Shown(game.leftButton), right = Shown(game.rightButton);
    if (left && right) return "both walk buttons are shown";
    // Lane 2 is walked the other way and needs the right button; lanes 1 and 3 need the left.
    if ((left && game.lane() == 2) || (right && game.lane() != 2))
        return "the walk button points the wrong way";
    if ((left || right) && (rabbit.isEnding() || rabbit.isStarting() || rabbit.isWinning()))
        return "a walk button shows while the rabbit walks by itself";
    return {};
}

std::string CheckSpeed(const ForkingRabbit& rabbit) {
    const Rigidbody* body = rabbit.rb.get();
    if (!body || rabbit.isWinning()) return {};
    const Vec2 v = body->velocity();
    const float speed = std::fabs(v.x);
    // The comparison is exact: the speed must be one of the constants, so even a slight push from
    // physics is reported.
    if (v.y != 0 || (speed != 0 && speed != ForkingRabbit::kWalkSpeed && speed != ForkingRabbit::kAutoSpeed))
        return "the rabbit moves at a speed of its own";
    return {};
}
}  // namespace

std::string CheckHayLanesInvariants(const Engine& engine) {
    const HayLanesManager* game = HayLanesManager::instance.get();
    if (!game || engine.activeScene().name() != kHayLanesScene) return {};
    const Object* rabbitObject = game->rabbit.get();
    const ForkingRabbit* rabbit = rabbitObject ? rabbitObject->GetComponent<ForkingRabbit>() : nullptr;
    if (!rabbit || !rabbit->isStarted()) return {};
    // Skipped once won: round and lane both stay at 3, which counts 8 finished lanes although the
    // ninth marker is cleared too.
    if (!game->isWon()) {
        // Round 2, lane 3 gives 3 + 2 = 5 lanes finished, so 4 markers must still be open.
        const int finished = (game->round() - 1) * 3 + game->lane() - 1;
        if (OpenMarkers(*game) != 9 - finished) return "the markers do not match the lanes finished";
        const float cameraX = game->camera ? game->camera->position().x : 0;
        const float expected = game->round() == 1   ? 0
                               : game->round() == 2 ? HayLanesManager::kSecondFieldX
                                                    : HayLanesManager::kThirdFieldX;
        if (cameraX != expected) return "the camera is not on the field being played";
    }
    if (auto trouble = CheckButtons(*game, *rabbit); !trouble.empty()) return trouble;
    return CheckSpeed(*rabbit);
}

std::string CheckHayCartInvariants(const Engine& engine) {
    const HayCartManager* game = HayCartManager::instance.get();
    if (!game || engine.activeScene().name() != kHayCartScene || !game->isStarted()) return {};
    const CartRabbit* rabbit = game->rabbit.get();
    if (!rabbit) return "the run has no rabbit";
    if (rabbit->lane < -1 || rabbit->lane > 1) return "the rabbit left the three lanes";
    // Heights between the outer lanes pass, since a lane change takes the rabbit through them; the
    // margin allows for rounding.
    const float y = rabbit->object().localPosition.y;
    if (y < -CartRabbit::kLaneHeight - 1e-4f || y > CartRabbit::kLaneHeight + 1e-4f)
        return "the rabbit runs off the track";
    int shown = 0;
    for (const auto& icon : game->tasks) shown += icon && icon->enabled;
    // Held between 0 and the number of icons: a count of -1 bales left expects 0 icons shown.
    const int expected = std::max(0, std::min(game->baleLeft(), static_cast<int>(game->tasks.size())));
    if (shown != expected) return "the order icons do not show the bales left";
    if (const TrackCow* cow = game->cow.get(); cow && (cow->lane < -1 || cow->lane > 1))
        return "the cow stands off the track";
    return {};
}

}  // namespace farm
