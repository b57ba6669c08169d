/*
 * Plays the mill stage by itself through one simulated finger, taking at most one new action per
 * call of Act. It first taps the stones away, then taps the ordered grain until it is in the
 * hopper, then drags the handle round in a circle. A tap is pressed in one call and lifted in the
 * next, while a crank keeps the finger down over many calls.
 */
#include "MG6Bot.h"

#include <cmath>

#include "BahanInput.h"
#include "BatuInput.h"
#include "Collider.h"
#include "Engine.h"
#include "MG6Manager.h"
#include "MG6Movement.h"
#include "MG6Scene.h"
#include "Mg6Family.h"

namespace farm {

namespace {
constexpr float kDegToRad = 0.017453293f;
constexpr float kCrankStep = 3;   // degrees of finger travel a frame; the handle lags behind
// At 3 degrees a call the end is reached on the 88th: 87 steps give -261, and the clamp makes the
// last one -262.
constexpr float kCrankTo = -262;  // from the right (0), down, left, and up past the top
constexpr double kHoldLimit = 4;  // a turn not taken in this long is let go and tried again
constexpr double kStuckAfter = 30;

class MG6Bot : public Bot {
public:
    void Act(Engine& engine) override {
        if (engine.activeScene().name() != kMiniGame6) return;
        const MG6Manager* mill = MG6Manager::instance.get();
        if (!mill) {
            trouble_ = "the mill's manager is missing";
            return;
        }
        // Comes before the finger check, which would otherwise lift the finger one call after the
        // crank began.
        if (cranking_) return Crank(engine, *mill);
        if (finger_.isDown()) {
            finger_.Up(engine);
            return;
        }
        if (mill->isGameOver()) return;
        if (engine.time() - lastAction_ > kStuckAfter)
            trouble_ = "nothing to do at the mill for a long while";
        if (const Object* stone = NextStone(*mill)) return Tap(engine, stone->position().xy());
        const MG6Movement* handle = mill->griller.get();
        // Waits while the handle is ending or resetting, and while the bubble is hidden between
        // two orders.
        if (!handle || handle->isEnding() || handle->isReseting() || !mill->bubble ||
            !mill->bubble->activeSelf())
            return;
        const BahanInput* grain = mill->OrderedGrain();
        if (!grain) return;
        // Compared with the sprite this grain puts into the hopper, not with the grain's own
        // picture, which OrderedGrain matches against the order.
        if (mill->getTobeGrinded().name != grain->_tobeGrinded.name)
            return Tap(engine, grain->object().position().xy());
        StartCrank(engine);
    }

    std::string Trouble() const override { return trouble_; }

private:
    static const Object* NextStone(const MG6Manager& mill) {
        for (const Handle<Object>& stone : mill.batus)
            if (const Object* o = stone.get(); o && !o->GetComponent<BatuInput>()->isRemoved) return o;
        return nullptr;
    }
    static Vec2 OnCircle(float degrees) {
        return kMG6HandlePivot +
               Vec2{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)} * kMG6ArmLength;
    }

    void Tap(Engine& engine, Vec2 at) {
        finger_.Down(engine, at);
        lastAction_ = engine.time();
    }

    void StartCrank(Engine& engine) {
        angle_ = 0;
        finger_.Down(engine, OnCircle(angle_));
        cranking_ = true;
        crankFrom_ = engine.time();
    }

    void Crank(Engine& engine, const MG6Manager& mill) {
        const MG6Movement* handle = mill.griller.get();
        const bool taken = !handle || handle->isEnding() || handle->isReseting();
        // After letting go, Act goes through the stone and grain checks again, so a failed turn is
        // retried only once the right grain is loaded.
        if (taken || engine.time() - crankFrom_ > kHoldLimit) {
            finger_.Up(engine);
            cranking_ = false;
            lastAction_ = engine.time();
            return;
        }
        angle_ = std::max(angle_ - kCrankStep, kCrankTo);
        finger_.MoveTo(engine, OnCircle(angle_));
    }

    Finger finger_;
    bool cranking_ = false;
    float angle_ = 0;
    double crankFrom_ = 0, lastAction_ = 0;
    std::string trouble_;
};
}  // namespace

std::unique_ptr<Bot> MakeMG6Bot() {
    return std::make_unique<MG6Bot>();
}

}  // namespace farm
