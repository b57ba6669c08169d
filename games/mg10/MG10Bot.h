// MG10Bot: plays the roasting game as a child who knows it: taps the skewer the bubble asks
// for, then fans it seven times, a short moment between taps. When the game is won and the
// scene stays (an advert that could not be shown), it presses back.
#pragma once

#include <memory>
#include <string>

#include "Bot.h"

namespace farm {

class MG10Bot : public Bot {
public:
    void Act(Engine& engine) override;
    std::string Trouble() const override { return trouble_; }

private:
    void Tap(Engine& engine, Vec2 world);
    void WatchTheEnd(Engine& engine);

    Finger finger_;
    double nextTapAt_ = 0, progressAt_ = -1, overAt_ = -1;
    int lastRound_ = 0;
    bool pressedBack_ = false;
    std::string trouble_;
};

std::unique_ptr<Bot> MakeMG10Bot();

}  // namespace farm
