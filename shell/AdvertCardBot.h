// AdvertCardBot: watches for the advert card, and presses its close button once it appears.
// It uses a finger of its own, so it can watch over any scene's bot.
#pragma once

#include <memory>

#include "ButtonPress.h"

namespace farm {

class AdvertCardBot : public Bot {
public:
    AdvertCardBot() : _press(kFinger) {}
    void Act(Engine& engine) override;

private:
    static constexpr int kFinger = 9;
    ButtonPress _press;
    double _offeredAt = -1;
};

std::unique_ptr<Bot> MakeAdvertCardBot();

}  // namespace farm
