#include "CatchInvariants.h"

#include "CatchManager.h"
#include "CatchingRabbit.h"
#include "FruitDropper.h"

namespace farm {

std::string CheckCatchInvariants(const Engine&) {
    if (const CatchManager* game = CatchManager::instance.get(); game && game->score() < 0)
        return "the score went below 0";
    // No step carries the rabbit past an edge, so not even a hair beyond one is allowed.
    if (const CatchingRabbit* rabbit = CatchingRabbit::instance.get()) {
        const float x = rabbit->object().position().x;
        if (x < FruitDropper::kLeft || x > FruitDropper::kRight) return "the rabbit left the play area";
    }
    return {};
}

}  // namespace farm
