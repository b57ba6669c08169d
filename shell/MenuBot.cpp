#include "MenuBot.h"

#include "Engine.h"
#include "MenuScene.h"

namespace farm {

namespace {
// Long enough for the overlay to open: a closed overlay swallows the press.
constexpr double kLookSeconds = 1.0, kRetrySeconds = 5.0;
}  // namespace

void MenuBot::Act(Engine& engine) {
    if (press_.Finish(engine)) return;
    const double now = engine.time();
    if (seenAt_ < 0) seenAt_ = now;
    if (now - seenAt_ < kLookSeconds || (pressedAt_ >= 0 && now - pressedAt_ < kRetrySeconds)) return;
    if (game_.empty()) {
        const std::vector<std::string> games = MenuGames(engine.sceneList());
        if (games.empty()) {
            trouble_ = "the build has no games";
            return;
        }
        game_ = games.front();
    }
    const Object* button = engine.activeScene().FindObject("Play " + game_);
    if (!button || !press_.Begin(engine, *button)) {
        trouble_ = "the menu has no button for " + game_;
        return;
    }
    pressedAt_ = now;
}

std::unique_ptr<Bot> MakeMenuBot() {
    return std::make_unique<MenuBot>();
}

}  // namespace farm
