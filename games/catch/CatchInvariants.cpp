#include "CatchInvariants.h"

#include "CatchTheFruit.h"
#include "PlayerMovement.h"
#include "Spawner.h"

namespace farm {

std::string CheckCatchInvariants(const Engine&) {
    if (const CatchTheFruit* game = CatchTheFruit::instance.get(); game && game->point() < 0)
        return "the score went below 0";
    // No step carries the rabbit past an edge, so not even a hair beyond one is allowed.
    if (const PlayerMovement* rabbit = PlayerMovement::instance.get()) {
        const float x = rabbit->object().position().x;
        if (x < Spawner::kLeft || x > Spawner::kRight) return "the rabbit left the play area";
    }
    return {};
}

}  // namespace farm
