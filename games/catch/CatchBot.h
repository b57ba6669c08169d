// CatchBot: plays the catch game as a careful child would: it holds the rabbit the
// whole game and slides it under the next fruit that is not a durian, keeping clear of
// durians on the way.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Bot.h"
#include "Vec2.h"

namespace farm {

class CatchBot : public Bot {
public:
    void Act(Engine& engine) override;
    std::string Trouble() const override { return _trouble; }

    struct Fruit {
        Vec2 at;
        bool durian;
    };

private:
    static std::vector<Fruit> FruitInTheAir(Engine& engine);
    // Where the rabbit should stand now: under the next good fruit, or as far from durians as it gets.
    static float Aim(const std::vector<Fruit>& fruit, Vec2 rabbit);
    static float SafestSpot(const std::vector<Fruit>& fruit, Vec2 rabbit);
    // Whether running from one x to another would take the rabbit under a durian about to land.
    static bool PathCrossesDurian(const std::vector<Fruit>& fruit, Vec2 rabbit, float toX);

    Finger _finger{Finger::kBotTouch};
    int _missedPresses = 0;
    std::string _trouble;
};

std::unique_ptr<Bot> MakeCatchBot();

}  // namespace farm
