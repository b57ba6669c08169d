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
    : games_(std::move(games)), cycle_(cycle), followHints_(followHints), cardBot_(MakeAdvertCardBot()) {}

bool BotPilot::SceneLoadedSinceLastLook(Engine& engine) {
    const auto& recent = engine.events().Recent();
    bool loaded = false;
    for (auto e = recent.rbegin(); e != recent.rend() && e->serial >= seenEvents_; ++e)
        loaded = loaded || e->kind == "scene";
    seenEvents_ = engine.events().Mark();
    return loaded;
}

void BotPilot::MakeBotFor(Engine& engine) {
    ++visit_;
    playedOut_ = false;
    const SceneEntry& entry = engine.sceneList().at(engine.activeScene().buildIndex());
    bot_ = entry.makeBot ? entry.makeBot() : nullptr;
    // The title and the menu have no hint: their buttons are pressed as a child sees them.
    if (followHints_ && engine.activeScene().buildIndex() > kMenuIndex) bot_ = MakeHintFollower();
    if (engine.activeScene().buildIndex() != kMenuIndex) return;
    if (cycle_ && next_ >= games_.size()) next_ = 0;
    if (next_ >= games_.size()) {
        playedOut_ = true;
        bot_.reset();  // the menu is left alone
        return;
    }
    if (auto* menu = dynamic_cast<MenuBot*>(bot_.get())) menu->Choose(games_[next_]);
    ++next_;
    ++chosen_;
}

void BotPilot::Act(Engine& engine) {
    if (SceneLoadedSinceLastLook(engine)) MakeBotFor(engine);
    cardBot_->Act(engine);
    if (bot_) bot_->Act(engine);
}

}  // namespace farm
