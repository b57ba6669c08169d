/*
 * Plays by filling a queue with finger steps and spending one step per call of Act. With the queue
 * empty, Act reads the game's state afresh and lets Plan queue the next whole gesture, so nothing
 * is remembered between gestures except the clocks. Once the game is won, planning stops and
 * WatchTheEnd takes over. A missing manager or a long wait without a plan is reported through
 * _trouble.
 */
#include "JuiceBarBot.h"

#include "Engine.h"
#include "GlassHome.h"
#include "JuiceBarManager.h"
#include "JuiceDispenser.h"

namespace farm {

namespace {
constexpr int kDragSteps = 14;
constexpr int kThinkFrames = 12;              // a child looks before it acts
constexpr double kStuckSeconds = 12;          // with nothing to do for this long, something is wrong
constexpr double kStuckAfterWinSeconds = 10;  // the win leaves after 3 s; an advert closes later
constexpr Vec2 kTapAbove{0, 0.4f};            // the dispenser's jar, above its glass place

const JuiceDispenser* DispenserWithGlass(const Engine& engine) {
    for (const JuiceDispenser* dispenser : engine.FindAll<JuiceDispenser>())
        if (dispenser->hasGlass()) return dispenser;
    return nullptr;
}

bool AnyFilling(const Engine& engine) {
    for (const JuiceDispenser* dispenser : engine.FindAll<JuiceDispenser>())
        if (!dispenser->routineAllowed) return true;
    return false;
}

// Asks the manager's own Matches, so the bot and the hint agree on which dispenser is right.
const Object* RightDispenser(const Engine& engine, const JuiceBarManager& manager) {
    for (const JuiceDispenser* dispenser : engine.FindAll<JuiceDispenser>())
        if (manager.Matches(dispenser->object())) return &dispenser->object();
    return nullptr;
}

Vec2 GlassPlaceOf(const Object& dispenser) {
    return dispenser.position().xy() - Vec2{0, JuiceBarManager::kHintBelow};
}
}  // namespace

void JuiceBarBot::Act(Engine& engine) {
    if (!_steps.empty()) {
        const Step step = _steps.front();
        _steps.pop_front();
        switch (step.kind) {
            case Step::Down:
                _finger.Down(engine, step.at);
                break;
            case Step::Move:
                _finger.MoveTo(engine, step.at);
                break;
            case Step::Up:
                _finger.Up(engine);
                break;
            case Step::Pause:
                break;
        }
        _lastMoveAt = engine.time();
        return;
    }
    const JuiceBarManager* manager = JuiceBarManager::instance.get();
    if (!manager) {
        _trouble = "the juice bar's manager is missing";
        return;
    }
    // The stuck clock starts at the first call that finds the queue empty, and each played step,
    // pauses included, sets it again.
    if (_lastMoveAt < 0) _lastMoveAt = engine.time();
    if (manager->isGameOver()) return WatchTheEnd(engine);
    Plan(engine);
    if (_steps.empty() && engine.time() - _lastMoveAt > kStuckSeconds)
        _trouble =
            "nothing to do for " + std::to_string(kStuckSeconds) + " s: no glass to carry and none to fill";
}

// Queues nothing while a dispenser is busy or when neither a standing nor an empty glass is there,
// which is how the bot waits. A glass under the wrong dispenser is dragged straight to the right
// one.
void JuiceBarBot::Plan(Engine& engine) {
    const JuiceBarManager& manager = *JuiceBarManager::instance;
    const GlassHome* home = GlassHome::instance.get();
    const Object* right = RightDispenser(engine, manager);
    if (!home || !right || AnyFilling(engine)) return;
    if (const JuiceDispenser* standing = DispenserWithGlass(engine)) {
        if (manager.Matches(standing->object()))
            Tap(standing->object().position().xy() + kTapAbove);
        else
            Drag(GlassPlaceOf(standing->object()), GlassPlaceOf(*right));
        return;
    }
    const Object* glass = home->emptyGlass.get();
    if (glass && glass->activeSelf()) Drag(home->object().position().xy(), GlassPlaceOf(*right));
}

// Takes 28 calls of Act: 12 pauses, a press, 14 moves and a release. The last move has the factor
// 14 / 14, so the finger is already at the target when it lets go.
void JuiceBarBot::Drag(Vec2 from, Vec2 to) {
    for (int i = 0; i < kThinkFrames; ++i) _steps.push_back({Step::Pause, {}});
    _steps.push_back({Step::Down, from});
    for (int i = 1; i <= kDragSteps; ++i)
        _steps.push_back({Step::Move, from + (to - from) * (static_cast<float>(i) / kDragSteps)});
    _steps.push_back({Step::Up, to});
}

void JuiceBarBot::Tap(Vec2 at) {
    for (int i = 0; i < kThinkFrames; ++i) _steps.push_back({Step::Pause, {}});
    _steps.push_back({Step::Down, at});
    _steps.push_back({Step::Up, at});
}

// Presses back once, 10 s after the win was first seen; _pressedBack keeps later calls quiet.
void JuiceBarBot::WatchTheEnd(Engine& engine) {
    if (_overAt < 0) _overAt = engine.time();
    if (_pressedBack || engine.time() - _overAt < kStuckAfterWinSeconds) return;
    engine.input().PushKeyDown(Key::Back);
    engine.input().PushKeyUp(Key::Back);
    _pressedBack = true;
}

std::unique_ptr<Bot> MakeJuiceBarBot() {
    return std::make_unique<JuiceBarBot>();
}

}  // namespace farm
