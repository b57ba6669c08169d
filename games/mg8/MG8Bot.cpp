/*
 * Turns what the bot sees in the scene into a queue of finger steps. Each call to Act carries out
 * at most one step, and only an empty queue leads to a new look at the dispensers, the home glass
 * and the order. Nothing about the game is remembered between plans, so a drag that missed is
 * simply planned again from wherever the glass is now. After the win, planning stops and only the
 * back key is left to press.
 */
#include "MG8Bot.h"

#include "Engine.h"
#include "MG8GelasManager.h"
#include "MG8JusManager.h"
#include "MG8Manager.h"

namespace farm {

namespace {
constexpr int kDragSteps = 14;
constexpr int kThinkFrames = 12;              // a child looks before it acts
constexpr double kStuckSeconds = 12;          // with nothing to do for this long, something is wrong
constexpr double kStuckAfterWinSeconds = 10;  // the win leaves after 3 s; an advert closes later
constexpr Vec2 kTapAbove{0, 0.4f};            // the dispenser's jar, above its glass place

const MG8JusManager* DispenserWithGlass(const Engine& engine) {
    for (const MG8JusManager* dispenser : engine.FindAll<MG8JusManager>())
        if (dispenser->hasGlass()) return dispenser;
    return nullptr;
}

// A dispenser clears routineAllowed for the length of its pour, so false here means juice is
// running.
bool AnyFilling(const Engine& engine) {
    for (const MG8JusManager* dispenser : engine.FindAll<MG8JusManager>())
        if (!dispenser->routineAllowed) return true;
    return false;
}

const Object* RightDispenser(const Engine& engine, const MG8Manager& manager) {
    for (const MG8JusManager* dispenser : engine.FindAll<MG8JusManager>())
        if (manager.Matches(dispenser->object())) return &dispenser->object();
    return nullptr;
}

Vec2 GlassPlaceOf(const Object& dispenser) {
    return dispenser.position().xy() - Vec2{0, MG8Manager::kHintBelow};
}
}  // namespace

void MG8Bot::Act(Engine& engine) {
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
    const MG8Manager* manager = MG8Manager::instance.get();
    if (!manager) {
        _trouble = "the juice bar's manager is missing";
        return;
    }
    // The stuck clock starts at the first frame that finds a manager; -1 marks it as unset. Each
    // step carried out moves it on, pauses included.
    if (_lastMoveAt < 0) _lastMoveAt = engine.time();
    if (manager->isGameOver()) return WatchTheEnd(engine);
    Plan(engine);
    if (_steps.empty() && engine.time() - _lastMoveAt > kStuckSeconds)
        _trouble =
            "nothing to do for " + std::to_string(kStuckSeconds) + " s: no glass to carry and none to fill";
}

void MG8Bot::Plan(Engine& engine) {
    const MG8Manager& manager = *MG8Manager::instance;
    const MG8GelasManager* home = MG8GelasManager::instance.get();
    const Object* right = RightDispenser(engine, manager);
    // During a pour the glass still counts as standing, but a tap or a drag on it would be
    // refused, so nothing is planned until it ends.
    if (!home || !right || AnyFilling(engine)) return;
    if (const MG8JusManager* standing = DispenserWithGlass(engine)) {
        if (manager.Matches(standing->object()))
            Tap(standing->object().position().xy() + kTapAbove);
        else
            Drag(GlassPlaceOf(standing->object()), GlassPlaceOf(*right));
        return;
    }
    const Object* glass = home->gelasKosong.get();
    // While a filled glass is being served the home glass is hidden and nothing is queued. That
    // lasts about 3 s, well inside the 12 s limit.
    if (glass && glass->activeSelf()) Drag(home->object().position().xy(), GlassPlaceOf(*right));
}

void MG8Bot::Drag(Vec2 from, Vec2 to) {
    for (int i = 0; i < kThinkFrames; ++i) _steps.push_back({Step::Pause, {}});
    _steps.push_back({Step::Down, from});
    // Counting from 1 skips the point already pressed: step 7 of 14 is halfway and step 14 is
    // exactly the target, so the finger is over the place before it lifts.
    for (int i = 1; i <= kDragSteps; ++i)
        _steps.push_back({Step::Move, from + (to - from) * (static_cast<float>(i) / kDragSteps)});
    _steps.push_back({Step::Up, to});
}

void MG8Bot::Tap(Vec2 at) {
    for (int i = 0; i < kThinkFrames; ++i) _steps.push_back({Step::Pause, {}});
    _steps.push_back({Step::Down, at});
    _steps.push_back({Step::Up, at});
}

void MG8Bot::WatchTheEnd(Engine& engine) {
    // The first call after the win only records the time; back is then pressed once, after the
    // full wait.
    if (_overAt < 0) _overAt = engine.time();
    if (_pressedBack || engine.time() - _overAt < kStuckAfterWinSeconds) return;
    engine.input().PushKeyDown(Key::Back);
    engine.input().PushKeyUp(Key::Back);
    _pressedBack = true;
}

std::unique_ptr<Bot> MakeMG8Bot() {
    return std::make_unique<MG8Bot>();
}

}  // namespace farm
