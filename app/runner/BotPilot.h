// BotPilot: lets the scenes' bots play, through input only (--autoplay and --tour). Every visit
// to a scene gets a fresh bot from the build list; the menu's bot is told which game to press
// next, from a plan of games; the advert card's bot watches over every scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Bot.h"

namespace farm {

class Engine;

class BotPilot {
public:
    // With `cycle`, the plan starts over after its last game; otherwise the menu bot then rests.
    // With `followHints`, the games are played by a HintFollower instead of their own bots.
    BotPilot(std::vector<std::string> games, bool cycle, bool followHints = false);

    // Before every frame.
    void Act(Engine& engine);

    // Counts scene loads seen so far; a new number means a new visit.
    size_t visit() const { return visit_; }
    const Bot* sceneBot() const { return bot_.get(); }
    // In the menu with every game of the plan played: nothing more to press.
    bool planPlayedOut() const { return playedOut_; }
    size_t gamesChosen() const { return chosen_; }

private:
    bool SceneLoadedSinceLastLook(Engine& engine);
    void MakeBotFor(Engine& engine);

    std::vector<std::string> games_;
    bool cycle_;
    bool followHints_;
    size_t next_ = 0, chosen_ = 0;
    bool playedOut_ = false;
    size_t visit_ = 0, seenEvents_ = 0;
    std::unique_ptr<Bot> bot_;
    std::unique_ptr<Bot> cardBot_;
};

}  // namespace farm
