// CowsBot: feeds the cows as a patient child would. It holds the rabbit and keeps it where a
// throw would drop the bale on the nearest cow it can reach, and lets go the moment that cow
// stops to stand; then it waits for the bale to land before picking the rabbit up again. When
// the game is won and the scene stays (an advert that could not be shown), it presses back.
#pragma once

#include <memory>
#include <string>

#include "Bot.h"
#include "Handle.h"

namespace farm {

class CowsManager;
class ThrowingRabbit;
class CowWalker;
class Object;

class CowsBot : public Bot {
public:
    void Act(Engine& engine) override;
    std::string Trouble() const override { return _trouble; }

private:
    struct Aim {
        const CowWalker* cow = nullptr;
        int lane = 0;
        float rabbitX = 0;
        bool turned = false;
    };
    Aim ChooseCow(const CowsManager& game) const;
    void Track(Engine& engine, const ThrowingRabbit& rabbit, const Aim& aim);
    void WatchTheEnd(Engine& engine);

    Finger _finger{Finger::kBotTouch};
    Handle<Object> _watched;     // the cow whose pause is being timed
    double _standingSince = -1;  // when it was first seen standing, in this pause
    double _lastFeedAt = -1, _overAt = -1;
    int _lastScore = 0;
    bool _pressedBack = false;
    std::string _trouble;
};

std::unique_ptr<Bot> MakeCowsBot();

}  // namespace farm
