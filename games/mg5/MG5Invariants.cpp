/*
 * Checks the hay lanes and the hay-cart run against the state of their managers. Each check
 * returns the first broken promise as text, or an empty string, which is also the answer while
 * another scene is active or the game has not started. The expected values are worked out anew
 * from round, lane and bales left, so a change to how MG5Manager or MG5S2Manager counts must be
 * matched here.
 */
#include "MG5Invariants.h"

#include <algorithm>
#include <cmath>

#include "Engine.h"
#include "HayNames.h"
#include "MG5Manager.h"
#include "MG5Movement.h"
#include "MG5S2Manager.h"
#include "MG5S2RabbitManager.h"
#include "MG5S2SapiManager.h"
#include "Mg5Family.h"
#include "Rigidbody.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
bool Shown(const Handle<Object>& o) {
    return o && o->activeInHierarchy();
}

int OpenMarkers(const MG5Manager& game) {
    int open = 0;
    for (const auto& point : game.targetPoints)
        if (const auto* r = point ? point->GetComponent<SpriteRenderer>() : nullptr; r && !r->sprite.empty())
            ++open;
    return open;
}

std::string CheckButtons(const MG5Manager& game, const MG5Movement& rabbit) {
    const bool left = Shown(game.leftBtn), right = Shown(game.rightBtn);
    if (left && right) return "both walk buttons are shown";
    // Lane 2 is walked with the right button, lanes 1 and 3 with the left.
    if ((left && game.lane() == 2) || (right && game.lane() != 2))
        return "the walk button points the wrong way";
    if ((left || right) && (rabbit.isEnding() || rabbit.isStarting() || rabbit.isWinning()))
        return "a walk button shows while the rabbit walks by itself";
    return {};
}

std::string CheckSpeed(const MG5Movement& rabbit) {
    const Rigidbody* body = rabbit.rb.get();
    if (!body || rabbit.isWinning()) return {};
    const Vec2 v = body->velocity();
    const float speed = std::fabs(v.x);
    // The sign of x is dropped since lanes run both ways; any vertical speed breaks the promise.
    if (v.y != 0 || (speed != 0 && speed != MG5Movement::kWalkSpeed && speed != MG5Movement::kAutoSpeed))
        return "the rabbit moves at a speed of its own";
    return {};
}
}  // namespace

std::string CheckMG5Invariants(const Engine& engine) {
    const MG5Manager* game = MG5Manager::instance.get();
    if (!game || engine.activeScene().name() != kHayLanesScene) return {};
    const Object* rabbitObject = game->Rabbit.get();
    const MG5Movement* rabbit = rabbitObject ? rabbitObject->GetComponent<MG5Movement>() : nullptr;
    if (!rabbit || !rabbit->isStarted()) return {};
    // After the win round and lane stay at 3, which would still ask for one open marker although
    // the last is cleared.
    if (!game->isWon()) {
        // In round 2, lane 3, five lanes are done (3 + 2), so four of the nine markers must be
        // open.
        const int finished = (game->round() - 1) * 3 + game->lane() - 1;
        if (OpenMarkers(*game) != 9 - finished) return "the markers do not match the lanes finished";
        const float cameraX = game->MG5camera ? game->MG5camera->position().x : 0;
        const float expected = game->round() == 1   ? 0
                               : game->round() == 2 ? MG5Manager::kSecondFieldX
                                                    : MG5Manager::kThirdFieldX;
        if (cameraX != expected) return "the camera is not on the field being played";
    }
    if (auto trouble = CheckButtons(*game, *rabbit); !trouble.empty()) return trouble;
    return CheckSpeed(*rabbit);
}

std::string CheckMG5S2Invariants(const Engine& engine) {
    const MG5S2Manager* game = MG5S2Manager::instance.get();
    if (!game || engine.activeScene().name() != kHayCartScene || !game->isStarted()) return {};
    const MG5S2RabbitManager* rabbit = game->rabbit.get();
    if (!rabbit) return "the run has no rabbit";
    if (rabbit->lane < -1 || rabbit->lane > 1) return "the rabbit left the three lanes";
    const float y = rabbit->object().localPosition.y;
    // Local height is measured from the middle lane's line; the small margin allows for float
    // rounding.
    if (y < -MG5S2RabbitManager::kLaneHeight - 1e-4f || y > MG5S2RabbitManager::kLaneHeight + 1e-4f)
        return "the rabbit runs off the track";
    int shown = 0;
    for (const auto& icon : game->tasks) shown += icon && icon->enabled;
    // baleLeft can drop below zero when a run brings more than was left: 1 left and 3 delivered
    // must show 0 icons.
    const int expected = std::max(0, std::min(game->baleLeft(), static_cast<int>(game->tasks.size())));
    if (shown != expected) return "the order icons do not show the bales left";
    if (const MG5S2SapiManager* cow = game->sapi.get(); cow && (cow->lane < -1 || cow->lane > 1))
        return "the cow stands off the track";
    return {};
}

}  // namespace farm
