/*
 * Plays the cow gauge by tapping two fixed points in turn, pressing in one Act and lifting in the
 * next.
 */
#include "CowGaugeBot.h"

#include "CowGaugeManager.h"
#include "Engine.h"
#include "GaugesNames.h"

namespace farm {

namespace {
constexpr double kTapEvery = 3.5;
constexpr double kStartAfter = 1.0;  // the cut-out opening the scene

class CowGaugeBot : public Bot {
public:
    void Act(Engine& engine) override {
        // The lift comes before the scene check, so a finger still down is released even if the
        // scene has changed.
        if (_finger.isDown()) return _finger.Up(engine);
        if (engine.activeScene().name() != kCowGaugeScene) return;
        if (engine.FindAll<CowGaugeManager>().empty()) {
            _trouble = "the cow gauge is missing";
            return;
        }
        // The first tap falls 4.5 s after the gauge is first found, later ones 3.5 s apart.
        if (_nextTap < 0) _nextTap = engine.time() + kStartAfter + kTapEvery;
        if (engine.time() < _nextTap) return;
        _finger.Down(engine, (_taps++ % 2) ? Vec2{4, 2} : Vec2{0, 1});
        _nextTap = engine.time() + kTapEvery;
    }
    std::string Trouble() const override { return _trouble; }

private:
    Finger _finger{Finger::kBotTouch};
    double _nextTap = -1;
    int _taps = 0;
    std::string _trouble;
};
}  // namespace

std::unique_ptr<Bot> MakeCowGaugeBot() {
    return std::make_unique<CowGaugeBot>();
}

}  // namespace farm
