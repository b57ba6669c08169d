// RoastingBot: plays the roasting game as a child who knows it: taps the skewer the bubble asks
// for, then fans it seven times, a short moment between taps. When the game is won and the
// scene stays (an advert that could not be shown), it presses back.
#pragma once

#include <memory>
#include <string>

#include "Bot.h"

namespace farm {

class RoastingBot : public Bot {
public:
    void Act(Engine& engine) override;
    std::string Trouble() const override { return _trouble; }

private:
    void Tap(Engine& engine, Vec2 world);
    void WatchTheEnd(Engine& engine);

    Finger _finger{Finger::kBotTouch};
    double _nextTapAt = 0, _progressAt = -1, _overAt = -1;
    int _lastRound = 0;
    bool _pressedBack = false;
    std::string _trouble;
};

std::unique_ptr<Bot> MakeRoastingBot();

}  // namespace farm
