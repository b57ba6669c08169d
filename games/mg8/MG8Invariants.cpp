/*
 * Checks the scene from outside, without changing it, and returns the first broken promise as
 * text. The glass count is tested before the win is considered, so it holds after the win too,
 * while the checks on places apply only during play.
 */
#include "MG8Invariants.h"

#include "Engine.h"
#include "MG8GelasManager.h"
#include "MG8JusManager.h"
#include "MG8Manager.h"

namespace farm {

namespace {
// Each standing glass adds 1, and the home glass adds 1 while active, which includes being
// carried. The result is 0 while a filled glass is served, so only more than one is an error.
int GlassesInPlay(const Engine& engine) {
    int glasses = 0;
    for (const MG8JusManager* dispenser : engine.FindAll<MG8JusManager>()) glasses += dispenser->hasGlass();
    if (const MG8GelasManager* home = MG8GelasManager::instance.get())
        if (const Object* empty = home->gelasKosong.get(); empty && empty->activeSelf()) ++glasses;
    return glasses;
}
}  // namespace

std::string CheckMG8Invariants(const Engine& engine) {
    const MG8Manager* game = MG8Manager::instance.get();
    // The dispensers are set up when the game starts, the frame after the scene is loaded.
    if (!game || !game->isStarted()) return {};
    if (game->round < 1 || game->round > MG8Manager::kRounds) return "the round left 1 to 6";
    if (GlassesInPlay(engine) > 1) return "two glasses are in play";
    if (game->isGameOver()) {
        if (const Object* hint = game->currentHint(); hint && hint->activeInHierarchy())
            return "a hint shows after the win";
        // Winning removes the dispensers, so the place checks below would fail from here on.
        return {};
    }
    const Object* places = game->dPositions.get();
    // A place left without a dispenser adds no entry to currSlot, so the sizes differ.
    if (!places || game->currSlot.size() != static_cast<size_t>(places->childCount()))
        return "a dispenser is missing";
    for (int i = 0; i < places->childCount(); ++i) {
        const Object* dispenser = game->currSlot[i].get();
        if (!dispenser || dispenser->parent() != places->GetChild(i) ||
            places->GetChild(i)->childCount() != 1)
            return "the dispensers left their places";
    }
    return {};
}

}  // namespace farm
