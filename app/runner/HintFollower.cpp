/*
 * Turns the drawn hint into finger input in a cycle of three phases, one step for each call of
 * Act. Watch feeds the reader until a gesture comes back, Begin puts the finger down, Copy moves
 * and lifts it, and a pause leads back to watching. _since marks the start of the current copy or
 * pause.
 */
#include "HintFollower.h"

#include "Engine.h"

namespace farm {

void HintFollower::Act(Engine& engine) {
    // Made on the first call, because the screen height comes from the engine.
    if (!_reader) _reader = std::make_unique<HintReader>(static_cast<float>(engine.screenHeight()));
    switch (_phase) {
        case Phase::Watching:
            return Watch(engine);
        case Phase::Copying:
            return Copy(engine);
        case Phase::Pausing:
            if (engine.time() - _since < kPauseSeconds) return;
            // A glove still on show is part way through its gesture by now.
            _reader->JoinMidway();
            _phase = Phase::Watching;
            return;
    }
}

void HintFollower::Watch(Engine& engine) {
    const std::optional<HandSighting> seen = SightHintHand(engine.BuildDrawList());
    if (seen && !_sawAHint) {
        _sawAHint = true;
        _trouble.clear();
    }
    // Called without a glove too: that is how the reader knows the next one is seen from its
    // start.
    std::optional<Gesture> gesture = _reader->See(engine.time(), seen);
    if (!gesture) return;
    // An empty path must stop here, since Begin reads its first point.
    if (gesture->kind == GestureKind::None || gesture->path.empty()) {
        _trouble = "the hint shows no gesture a finger can copy";
        return;
    }
    _trouble.clear();
    Begin(engine, std::move(*gesture));
}

void HintFollower::Begin(Engine& engine, Gesture gesture) {
    _gesture = std::move(gesture);
    _finger.DownOnScreen(engine, _gesture.path.front().tip);
    _since = engine.time();
    _phase = Phase::Copying;
}

// Interpolates between the samples around the asked time: x 100 at 1.0 s and 140 at 1.2 s give 110
// at 1.05 s. Past the end it stays at the last point.
Vec2 HintFollower::PathAt(double seconds) const {
    const auto& path = _gesture.path;
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i].time < seconds) continue;
        const double span = path[i].time - path[i - 1].time;
        const float f = span > 0 ? static_cast<float>((seconds - path[i - 1].time) / span) : 1.0f;
        return path[i - 1].tip + (path[i].tip - path[i - 1].tip) * f;
    }
    return path.back().tip;
}

void HintFollower::Copy(Engine& engine) {
    const double elapsed = engine.time() - _since;
    double lasts = kTapSeconds;
    if (_gesture.kind == GestureKind::Hold) lasts = _gesture.holdSeconds;
    if (_gesture.kind == GestureKind::Drag || _gesture.kind == GestureKind::Rub) {
        const bool quick =
            _gesture.kind == GestureKind::Drag && _gesture.path.back().time <= kLongDragSeconds;
        // A drag of 1.5 s is done in 0.5 s; one of 2.5 s keeps its own pace.
        const double pace = quick ? kDragPace : 1;
        lasts = _gesture.path.back().time / pace;
        // Moved before the time check, so the finger reaches the path's end before it lifts.
        _finger.MoveOnScreen(engine, PathAt(elapsed * pace));
    }
    if (elapsed < lasts) return;
    _finger.Up(engine);
    _since = engine.time();
    _phase = Phase::Pausing;
}

std::unique_ptr<Bot> MakeHintFollower() {
    return std::make_unique<HintFollower>();
}

}  // namespace farm
