// NoteTappingBot: taps the notes as they cross the drum pad, one on the note itself and the next on
// the pad, a moment after each comes in. The stage has no end of its own: the bot plays on
// until the back key (the tour's) leaves it.
#pragma once

#include <memory>
#include <string>

#include "Bot.h"

namespace farm {

class NoteTappingBot : public Bot {
public:
    void Act(Engine& engine) override;
    std::string Trouble() const override { return _trouble; }

private:
    Finger _finger{Finger::kBotTouch};
    double _lastTapAt = -1;
    int _taps = 0;
    std::string _trouble;
};

std::unique_ptr<Bot> MakeNoteTappingBot();

}  // namespace farm
