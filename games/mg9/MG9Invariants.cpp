/*
 * Returns the first broken promise as text, or an empty string, also when there is no manager.
 * Bunnies count in whatever state they are, so a hidden or escaping one still takes its colour's
 * place.
 */
#include "MG9Invariants.h"

#include "Engine.h"
#include "MG9Manager.h"
#include "MG9RabbitManager.h"

namespace farm {

std::string CheckMG9Invariants(const Engine& engine) {
    const MG9Manager* game = MG9Manager::instance.get();
    if (!game) return {};
    if (game->score < 0 || (game->score > 0 && game->score < 4)) return "the score left 0 or 4 and up";
    int perColour[4] = {};
    for (const MG9RabbitManager* bunny : engine.FindAll<MG9RabbitManager>())
        if (bunny->index >= 1 && bunny->index <= 3 && ++perColour[bunny->index] > 1)
            return "two bunnies of one colour are up";
    return {};
}

}  // namespace farm
