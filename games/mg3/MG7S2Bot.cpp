#include "MG7S2Bot.h"

#include "Engine.h"
#include "MG7S2GaugeManager.h"

namespace farm {

namespace {
constexpr double kTapEvery = 3.5;
constexpr double kStartAfter = 1.0;  // the cut-out opening the scene

class MG7S2Bot : public Bot {
public:
    void Act(Engine& engine) override {
        if (finger_.isDown()) return finger_.Up(engine);
        if (engine.activeScene().name() != "MiniGame7-2") return;
        if (engine.FindAll<MG7S2GaugeManager>().empty()) {
            trouble_ = "the cow gauge is missing";
            return;
        }
        if (nextTap_ < 0) nextTap_ = engine.time() + kStartAfter + kTapEvery;
        if (engine.time() < nextTap_) return;
        finger_.Down(engine, (taps_++ % 2) ? Vec2{4, 2} : Vec2{0, 1});
        nextTap_ = engine.time() + kTapEvery;
    }
    std::string Trouble() const override { return trouble_; }

private:
    Finger finger_;
    double nextTap_ = -1;
    int taps_ = 0;
    std::string trouble_;
};
}  // namespace

std::unique_ptr<Bot> MakeMG7S2Bot() {
    return std::make_unique<MG7S2Bot>();
}

}  // namespace farm
