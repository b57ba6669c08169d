// JuiceBarBot: plays the juice bar as a child who knows the juices: it carries the empty glass to
// the dispenser that pours the ordered juice, lets go under its tap and taps the dispenser,
// then waits for the pour and the serving. Won and still here (an advert that could not be
// shown), it presses back.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "Bot.h"
#include "Vec2.h"

namespace farm {

class JuiceBarBot : public Bot {
public:
    void Act(Engine& engine) override;
    std::string Trouble() const override { return _trouble; }

private:
    struct Step {
        enum Kind { Down, Move, Up, Pause } kind;
        Vec2 at;
    };
    void Plan(Engine& engine);
    void Drag(Vec2 from, Vec2 to);
    void Tap(Vec2 at);
    void WatchTheEnd(Engine& engine);

    Finger _finger{Finger::kBotTouch};
    std::deque<Step> _steps;
    double _overAt = -1, _lastMoveAt = -1;
    bool _pressedBack = false;
    std::string _trouble;
};

std::unique_ptr<Bot> MakeJuiceBarBot();

}  // namespace farm
