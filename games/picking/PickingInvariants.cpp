/*
 * Compares what the orders, the plants and the basket show in one frame, and returns the first
 * broken rule as text. It only reads the game's state, through the manager and the fruits the
 * engine finds.
 */
#include "PickingInvariants.h"

#include <map>

#include "Collider.h"
#include "Engine.h"
#include "PickableFruit.h"
#include "PickingManager.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
const SpriteRenderer* PictureOf(const Handle<Object>& slot) {
    return slot ? slot->GetComponent<SpriteRenderer>() : nullptr;
}

// Counts by kind, since orders may repeat: two open tomato orders with one tomato left fail. An
// empty order picture counts as filled, and a kind missing from the hanging map reads as 0.
std::string CheckOrdersCanBeFilled(const PickingManager& game) {
    std::map<std::string, int> open, hanging;
    int filled = 0;
    for (const auto& slot : game.orderPoints)
        if (const SpriteRenderer* order = PictureOf(slot)) {
            if (order->sprite.empty())
                ++filled;
            else
                ++open[order->sprite.name];
        }
    for (const auto& fruit : game.fruits())
        if (fruit && !fruit->Picture().empty()) ++hanging[fruit->Picture().name];
    for (const auto& [kind, count] : open)
        if (hanging[kind] < count) return "an open order of " + kind + " has no fruit of its kind left";
    // The supply check above still holds at the win; only the basket comparison is left out.
    if (game.isGameOver) return {};  // a fruit still in flight at the win is judged wrong
    int inBasket = 0;
    for (const auto& slot : game.basketPoints)
        if (const SpriteRenderer* picture = PictureOf(slot); picture && !picture->sprite.empty()) ++inBasket;
    if (inBasket != filled) return "the basket does not hold one fruit per filled order";
    return {};
}
}  // namespace

std::string CheckPickingInvariants(const Engine& engine) {
    const PickingManager* game = PickingManager::instance.get();
    // A scene just loaded shows its first set when the manager starts, in the next frame.
    if (!game || !game->isStarted()) return {};
    if (game->round() < 1 || game->round() > PickingManager::kRounds) return "the round left 1..2";
    if (std::string broken = CheckOrdersCanBeFilled(*game); !broken.empty()) return broken;
    int markers = 0;
    // Asks the engine for the fruits, so one that the manager no longer lists is counted too.
    for (const PickableFruit* fruit : engine.FindAll<PickableFruit>())
        markers += fruit->shownHint() != nullptr;
    if (markers > 1) return "more than one hint marker";
    return {};
}

}  // namespace farm
