#include "FruitGaugeBot.h"

#include "Engine.h"
#include "FruitGaugeManager.h"
#include "GaugesNames.h"

namespace farm {

namespace {
// Inside the band with room on both sides: a bot's tap lands in the frame after it looks.
constexpr float kAimLow = 0.4f, kAimHigh = 0.6f;
constexpr double kStartAfter = 1.0;  // the cut-out opening the scene

class FruitGaugeBot : public Bot {
public:
    void Act(Engine& engine) override {
        if (_finger.isDown()) return _finger.Up(engine);
        if (engine.activeScene().name() != kFruitGaugeScene) return;
        const auto gauges = engine.FindAll<FruitGaugeManager>();
        const Slider* bar = gauges.empty() ? nullptr : gauges.front()->GetComponent<Slider>();
        if (!bar) {
            _trouble = "the fruit gauge is missing";
            return;
        }
        if (_startAt < 0) _startAt = engine.time() + kStartAfter;
        if (engine.time() < _startAt) return;
        if (bar->value() >= kAimLow && bar->value() <= kAimHigh) _finger.Down(engine, {0, 2});
    }
    std::string Trouble() const override { return _trouble; }

private:
    Finger _finger{Finger::kBotTouch};
    double _startAt = -1;
    std::string _trouble;
};
}  // namespace

std::unique_ptr<Bot> MakeFruitGaugeBot() {
    return std::make_unique<FruitGaugeBot>();
}

}  // namespace farm
