/*
 * Plays the flour mill scene with one simulated finger, taking a single step in each call of Act.
 * Loose stones are tapped away first, then the ordered grain is chosen, and only when it is in the
 * hopper is the handle cranked. A tap spans two calls, down in one and up in the next, while a
 * crank keeps the finger down over many.
 */
#include "FlourMillBot.h"

#include <cmath>

#include "Collider.h"
#include "Engine.h"
#include "FlourMillManager.h"
#include "FlourMillScene.h"
#include "GrainButton.h"
#include "MillFamily.h"
#include "MillHandle.h"
#include "MillStone.h"

namespace farm {

namespace {
constexpr float kDegToRad = 0.017453293f;
constexpr float kCrankStep = 3;   // degrees of finger travel a frame; the handle lags behind
constexpr float kCrankTo = -262;  // from the right (0), down, left, and up past the top
constexpr double kHoldLimit = 4;  // a turn not taken in this long is let go and tried again
constexpr double kStuckAfter = 30;

class FlourMillBot : public Bot {
public:
    void Act(Engine& engine) override {
        if (engine.activeScene().name() != kFlourMillScene) return;
        const FlourMillManager* mill = FlourMillManager::instance.get();
        if (!mill) {
            _trouble = "the mill's manager is missing";
            return;
        }
        // Comes before the tap's release below, which would otherwise lift the finger after one
        // step of the turn.
        if (_cranking) return Crank(engine, *mill);
        if (_finger.isDown()) {
            _finger.Up(engine);
            return;
        }
        if (mill->isGameOver()) return;
        if (engine.time() - _lastAction > kStuckAfter)
            _trouble = "nothing to do at the mill for a long while";
        if (const Object* stone = NextStone(*mill)) return Tap(engine, stone->position().xy());
        const MillHandle* handle = mill->millHandle.get();
        if (!handle || handle->isEnding() || handle->isReseting() || !mill->bubble ||
            !mill->bubble->activeSelf())
            return;
        const GrainButton* grain = mill->OrderedGrain();
        if (!grain) return;
        // The hopper's picture tells whether the right grain is already in, so the bot does not
        // tap it again.
        if (mill->inHopper().name != grain->hopperPicture.name)
            return Tap(engine, grain->object().position().xy());
        StartCrank(engine);
    }

    std::string Trouble() const override { return _trouble; }

private:
    static const Object* NextStone(const FlourMillManager& mill) {
        // Each live stone must carry a MillStone, as the pointer is used unchecked; stones that no
        // longer exist are skipped.
        for (const Handle<Object>& stone : mill.stones)
            if (const Object* o = stone.get(); o && !o->GetComponent<MillStone>()->isRemoved) return o;
        return nullptr;
    }
    static Vec2 OnCircle(float degrees) {
        return kMillHandlePivot +
               Vec2{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)} * kMillArmLength;
    }

    void Tap(Engine& engine, Vec2 at) {
        _finger.Down(engine, at);
        _lastAction = engine.time();
    }

    void StartCrank(Engine& engine) {
        _angle = 0;
        _finger.Down(engine, OnCircle(_angle));
        _cranking = true;
        _crankFrom = engine.time();
    }

    void Crank(Engine& engine, const FlourMillManager& mill) {
        const MillHandle* handle = mill.millHandle.get();
        // A missing handle also counts as taken, so the finger is not left pressed.
        const bool taken = !handle || handle->isEnding() || handle->isReseting();
        if (taken || engine.time() - _crankFrom > kHoldLimit) {
            _finger.Up(engine);
            _cranking = false;
            _lastAction = engine.time();
            return;
        }
        // From 0 to -262 in steps of 3 takes 88 calls, the last one cut short by the limit. The
        // finger then waits there until the turn is taken or the hold limit runs out.
        _angle = std::max(_angle - kCrankStep, kCrankTo);
        _finger.MoveTo(engine, OnCircle(_angle));
    }

    Finger _finger{Finger::kBotTouch};
    bool _cranking = false;
    float _angle = 0;
    double _crankFrom = 0, _lastAction = 0;
    std::string _trouble;
};
}  // namespace

std::unique_ptr<Bot> MakeFlourMillBot() {
    return std::make_unique<FlourMillBot>();
}

}  // namespace farm
