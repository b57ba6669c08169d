/*
 * Tests one frame and returns the first broken rule: a score below 0 or from 1 to 3, or two
 * bunnies sharing an index; without a manager there is nothing to test.
 */
#include "WhackInvariants.h"

#include "Engine.h"
#include "PoppingBunny.h"
#include "WhackManager.h"

namespace farm {

std::string CheckWhackInvariants(const Engine& engine) {
    const WhackManager* game = WhackManager::instance.get();
    if (!game) return {};
    if (game->score < 0 || (game->score > 0 && game->score < 4)) return "the score left 0 or 4 and up";
    int perColour[4] = {};
    for (const PoppingBunny* bunny : engine.FindAll<PoppingBunny>())
        if (bunny->index >= 1 && bunny->index <= 3 && ++perColour[bunny->index] > 1)
            return "two bunnies of one colour are up";
    return {};
}

}  // namespace farm
