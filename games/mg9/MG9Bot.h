// MG9Bot: whacks every bunny that is up, a moment after it shows, as a quick child would. When
// the game is won and the scene stays (an advert that could not be shown), it presses back.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Bot.h"

namespace farm {

class MG9Bot : public Bot {
public:
    void Act(Engine& engine) override;
    std::string Trouble() const override { return trouble_; }

private:
    void WatchTheEnd(Engine& engine);

    Finger finger_;
    std::map<const void*, double> seenUpAt_;  // by bunny, only while it is up
    double lastUpAt_ = -1, overAt_ = -1;
    bool pressedBack_ = false;
    std::string trouble_;
};

std::unique_ptr<Bot> MakeMG9Bot();

}  // namespace farm
