// WhackBot: whacks every bunny that is up, a moment after it shows, as a quick child would. When
// the game is won and the scene stays (an advert that could not be shown), it presses back.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Bot.h"

namespace farm {

class WhackBot : public Bot {
public:
    void Act(Engine& engine) override;
    std::string Trouble() const override { return _trouble; }

private:
    void WatchTheEnd(Engine& engine);

    Finger _finger{Finger::kBotTouch};
    std::map<const void*, double> _seenUpAt;  // by bunny, only while it is up
    double _lastUpAt = -1, _overAt = -1;
    bool _pressedBack = false;
    std::string _trouble;
};

std::unique_ptr<Bot> MakeWhackBot();

}  // namespace farm
