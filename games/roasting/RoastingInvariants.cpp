/*
 * Checks the live roasting game and returns the first broken promise as text, or an empty string.
 * The grill is compared with the fan's tap count first, then the bubble, the selections and the
 * hints. It only reads state, so it can run between frames without changing play.
 */
#include "RoastingInvariants.h"

#include <algorithm>

#include "Engine.h"
#include "FanButton.h"
#include "RawIngredient.h"
#include "RoastingManager.h"
#include "RoastingNames.h"

namespace farm {

namespace {
// The grill picture a loaded grill must show after this many fan taps.
std::string StageSuffix(int counter) {
    // With thresholds 3 and 6, counts 0 to 2 give raw, 3 to 5 half-done and 6 done.
    if (counter >= RoastingManager::kDoneTap) return roasting::kDoneStage;
    return counter >= RoastingManager::kHalfDoneTap ? roasting::kHalfDoneStage : roasting::kRawStage;
}

std::string CheckGrill(const RoastingManager& game, const FanButton& fan) {
    const SpriteRenderer* food = game.grilled.get();
    if (!food) return {};
    if (food->enabled && !fan.onGrilled) return "food shows on an empty grill";
    // With no food lying there the count must be back at 0, as serving leaves it.
    if (!fan.onGrilled) return fan.counter == 0 ? "" : "an empty grill counts fan taps";
    if (fan.counter < 0 || fan.counter >= RoastingManager::kServeTap) return "the fan count left 0 to 6";
    const std::string& name = food->sprite.name;
    const std::string suffix = StageSuffix(fan.counter);
    // A name that is only the suffix fails too, so a key must stand before the stage: "roastfish2"
    // passes at count 4.
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return "the food on the grill is not at the stage of its fan taps";
    return {};
}
}  // namespace

std::string CheckRoastingInvariants(const Engine& engine) {
    const RoastingManager* game = RoastingManager::instance.get();
    if (!game) return {};
    // Round 7 is valid: it means the sixth order has been served.
    if (game->round() < 1 || game->round() > RoastingManager::kOrders + 1)
        return "the order count left 1 to 7";
    if (const FanButton* fan = game->fanButton.get())
        if (std::string trouble = CheckGrill(*game, *fan); !trouble.empty()) return trouble;
    if (game->bubble && game->bubble->activeInHierarchy() && game->task) {
        const Sprite& ordered = game->task->sprite;
        if (std::find(game->orderPictures.begin(), game->orderPictures.end(), ordered) ==
            game->orderPictures.end())
            return "the order bubble shows no dish";
    }
    // The fan's hint and the ingredients' hints share one count, so one of each also breaks the
    // rule.
    int hints = game->fanButton && game->fanButton->isShowingHint() ? 1 : 0;
    for (const RawIngredient* ingredient : engine.FindAll<RawIngredient>(true)) {
        if (ingredient->isSelected) return "an ingredient stayed selected";
        hints += ingredient->isShowingHint();
    }
    if (hints > 1) return "two hints show at once";
    return {};
}

}  // namespace farm
