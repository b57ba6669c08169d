/*
 * Checks the game's state from outside and returns the first broken promise as text. It only
 * reads, and the order of the checks matters: the win ends them early, before the dispensers are
 * looked at.
 */
#include "JuiceBarInvariants.h"

#include "Engine.h"
#include "GlassHome.h"
#include "JuiceBarManager.h"
#include "JuiceDispenser.h"

namespace farm {

namespace {
// Adds each dispenser's hasGlass as 0 or 1, plus one for an active empty glass.
int GlassesInPlay(const Engine& engine) {
    int glasses = 0;
    for (const JuiceDispenser* dispenser : engine.FindAll<JuiceDispenser>()) glasses += dispenser->hasGlass();
    if (const GlassHome* home = GlassHome::instance.get())
        if (const Object* empty = home->emptyGlass.get(); empty && empty->activeSelf()) ++glasses;
    return glasses;
}
}  // namespace

std::string CheckJuiceBarInvariants(const Engine& engine) {
    const JuiceBarManager* game = JuiceBarManager::instance.get();
    // The dispensers are set up when the game starts, the frame after the scene is loaded.
    if (!game || !game->isStarted()) return {};
    if (game->round < 1 || game->round > JuiceBarManager::kRounds) return "the round left 1 to 6";
    if (GlassesInPlay(engine) > 1) return "two glasses are in play";
    if (game->isGameOver()) {
        if (const Object* hint = game->currentHint(); hint && hint->activeInHierarchy())
            return "a hint shows after the win";
        // Win destroys the dispensers, so the checks below would fail from here on.
        return {};
    }
    const Object* places = game->dispenserPlaces.get();
    if (!places || game->dispensers.size() != static_cast<size_t>(places->childCount()))
        return "a dispenser is missing";
    // Entry i must be the sole child of place i, so a swapped, lost or doubled dispenser is
    // caught.
    for (int i = 0; i < places->childCount(); ++i) {
        const Object* dispenser = game->dispensers[i].get();
        if (!dispenser || dispenser->parent() != places->GetChild(i) ||
            places->GetChild(i)->childCount() != 1)
            return "the dispensers left their places";
    }
    return {};
}

}  // namespace farm
