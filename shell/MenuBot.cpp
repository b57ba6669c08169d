/*
 * Waits a second from its first Act, then presses the chosen game's button, or that of the first
 * game in the menu's order.
 */
#include "MenuBot.h"

#include "Engine.h"
#include "MenuScene.h"

namespace farm {

namespace {
// Long enough for the overlay to open: a closed overlay swallows the press.
constexpr double kLookSeconds = 1.0, kRetrySeconds = 5.0;
}  // namespace

void MenuBot::Act(Engine& engine) {
    if (_press.Finish(engine)) return;
    const double now = engine.time();
    if (_seenAt < 0) _seenAt = now;
    // A negative time means "not yet", so the first press waits only for the look; after a press
    // at 12 s the next can come at 17 s.
    if (now - _seenAt < kLookSeconds || (_pressedAt >= 0 && now - _pressedAt < kRetrySeconds)) return;
    if (_game.empty()) {
        const std::vector<std::string> games = MenuGames(engine.sceneList());
        if (games.empty()) {
            _trouble = "the build has no games";
            return;
        }
        _game = games.front();
    }
    const Object* button = engine.activeScene().FindObject("Play " + _game);
    // A failed attempt leaves _pressedAt alone, so the next Act tries again without the retry
    // delay.
    if (!button || !_press.Begin(engine, *button)) {
        _trouble = "the menu has no button for " + _game;
        return;
    }
    _pressedAt = now;
}

std::unique_ptr<Bot> MakeMenuBot() {
    return std::make_unique<MenuBot>();
}

}  // namespace farm
