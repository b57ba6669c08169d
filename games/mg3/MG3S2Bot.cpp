#include "MG3S2Bot.h"

#include "Engine.h"
#include "MG3S2GaugeManager.h"

namespace farm {

namespace {
// Inside the band with room on both sides: a bot's tap lands in the frame after it looks.
constexpr float kAimLow = 0.4f, kAimHigh = 0.6f;
constexpr double kStartAfter = 1.0;  // the cut-out opening the scene

class MG3S2Bot : public Bot {
public:
    void Act(Engine& engine) override {
        if (finger_.isDown()) return finger_.Up(engine);
        if (engine.activeScene().name() != "MiniGame3-2") return;
        const auto gauges = engine.FindAll<MG3S2GaugeManager>();
        const Slider* bar = gauges.empty() ? nullptr : gauges.front()->GetComponent<Slider>();
        if (!bar) {
            trouble_ = "the fruit gauge is missing";
            return;
        }
        if (startAt_ < 0) startAt_ = engine.time() + kStartAfter;
        if (engine.time() < startAt_) return;
        if (bar->value() >= kAimLow && bar->value() <= kAimHigh) finger_.Down(engine, {0, 2});
    }
    std::string Trouble() const override { return trouble_; }

private:
    Finger finger_;
    double startAt_ = -1;
    std::string trouble_;
};
}  // namespace

std::unique_ptr<Bot> MakeMG3S2Bot() {
    return std::make_unique<MG3S2Bot>();
}

}  // namespace farm
