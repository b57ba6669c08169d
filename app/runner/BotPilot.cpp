/*
 * On each Act it looks for a new scene load in the engine's events, makes a bot for that scene if
 * there was one, then lets the advert card's bot act before the scene's bot. `_next` carries the
 * plan from one menu visit to the next.
 */
#include "BotPilot.h"

#include "AdvertCardBot.h"
#include "Engine.h"
#include "HintFollower.h"
#include "MenuBot.h"

namespace farm {

namespace {
constexpr int kMenuIndex = 1;
}

BotPilot::BotPilot(std::vector<std::string> games, bool cycle, bool followHints)
    : _games(std::move(games)), _cycle(cycle), _followHints(followHints), _cardBot(MakeAdvertCardBot()) {}

bool BotPilot::SceneLoadedSinceLastLook(Engine& engine) {
    const auto& recent = engine.events().Recent();
    bool loaded = false;
    // Goes from the newest event back to the last mark, so several loads between two looks count
    // as one visit.
    for (auto e = recent.rbegin(); e != recent.rend() && e->serial >= _seenEvents; ++e)
        loaded = loaded || e->kind == "scene";
    _seenEvents = engine.events().Mark();
    return loaded;
}

void BotPilot::MakeBotFor(Engine& engine) {
    ++_visit;
    _playedOut = false;
    const SceneEntry& entry = engine.sceneList().at(engine.activeScene().buildIndex());
    _bot = entry.makeBot ? entry.makeBot() : nullptr;
    // The title and the menu have no hint: their buttons are pressed as a child sees them.
    if (_followHints && engine.activeScene().buildIndex() > kMenuIndex) _bot = MakeHintFollower();
    if (engine.activeScene().buildIndex() != kMenuIndex) return;
    if (_cycle && _next >= _games.size()) _next = 0;
    // With two games and no cycle, the first two menu visits pick games 0 and 1 and the third
    // rests. An empty plan rests even with `_cycle`, since 0 >= 0.
    if (_next >= _games.size()) {
        _playedOut = true;
        _bot.reset();  // the menu is left alone
        return;
    }
    if (auto* menu = dynamic_cast<MenuBot*>(_bot.get())) menu->Choose(_games[_next]);
    ++_next;
    ++_chosen;
}

void BotPilot::Act(Engine& engine) {
    if (SceneLoadedSinceLastLook(engine)) MakeBotFor(engine);
    _cardBot->Act(engine);
    if (_bot) _bot->Act(engine);
}

}  // namespace farm
