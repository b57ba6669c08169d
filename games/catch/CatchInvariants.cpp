#include "CatchInvariants.h"

#include "CatchTheFruit.h"
#include "PlayerMovement.h"
#include "Spawner.h"

namespace farm {

std::string CheckCatchInvariants(const Engine&) {
    if (const CatchTheFruit* game = CatchTheFruit::instance.get(); game && game->point() < 0)
        return "the score went below 0";
    // A physics step may carry the rabbit a hair past an edge before it is put back.
    constexpr float kSlack = 0.25f;
    if (const PlayerMovement* rabbit = PlayerMovement::instance.get()) {
        const float x = rabbit->object().position().x;
        if (x < Spawner::kLeft - kSlack || x > Spawner::kRight + kSlack) return "the rabbit left the play area";
    }
    return {};
}

}  // namespace farm
