/*
 * Taps the cow gauge on a fixed beat, without looking at its value. Each tap goes down in one call
 * and up in the next.
 */
#include "MG7S2Bot.h"

#include "Engine.h"
#include "GaugesNames.h"
#include "MG7S2GaugeManager.h"

namespace farm {

namespace {
constexpr double kTapEvery = 3.5;
constexpr double kStartAfter = 1.0;  // the cut-out opening the scene

class MG7S2Bot : public Bot {
public:
    void Act(Engine& engine) override {
        if (_finger.isDown()) return _finger.Up(engine);
        if (engine.activeScene().name() != kMiniGame7S2) return;
        if (engine.FindAll<MG7S2GaugeManager>().empty()) {
            _trouble = "the cow gauge is missing";
            return;
        }
        // The first tap comes 1.0 + 3.5 = 4.5 s after the gauge is first seen.
        if (_nextTap < 0) _nextTap = engine.time() + kStartAfter + kTapEvery;
        if (engine.time() < _nextTap) return;
        // Taps alternate between two points, starting with {0, 1}.
        _finger.Down(engine, (_taps++ % 2) ? Vec2{4, 2} : Vec2{0, 1});
        _nextTap = engine.time() + kTapEvery;
    }
    std::string Trouble() const override { return _trouble; }

private:
    Finger _finger;
    double _nextTap = -1;
    int _taps = 0;
    std::string _trouble;
};
}  // namespace

std::unique_ptr<Bot> MakeMG7S2Bot() {
    return std::make_unique<MG7S2Bot>();
}

}  // namespace farm
