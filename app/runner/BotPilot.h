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
    size_t visit() const { return _visit; }
    const Bot* sceneBot() const { return _bot.get(); }
    // In the menu with every game of the plan played: nothing more to press.
    bool planPlayedOut() const { return _playedOut; }
    size_t gamesChosen() const { return _chosen; }

private:
    bool SceneLoadedSinceLastLook(Engine& engine);
    void MakeBotFor(Engine& engine);

    std::vector<std::string> _games;
    bool _cycle;
    bool _followHints;
    size_t _next = 0, _chosen = 0;
    bool _playedOut = false;
    size_t _visit = 0, _seenEvents = 0;
    std::unique_ptr<Bot> _bot;
    std::unique_ptr<Bot> _cardBot;
};

}  // namespace farm
