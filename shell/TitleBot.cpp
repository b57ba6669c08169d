/*
 * Gives a press in progress priority over starting one, and presses again at intervals for as long
 * as it is still asked to act.
 */
#include "TitleBot.h"

#include "Engine.h"

namespace farm {

namespace {
constexpr double kLookSeconds = 1.0, kRetrySeconds = 5.0;
}

void TitleBot::Act(Engine& engine) {
    if (_press.Finish(engine)) return;
    const double now = engine.time();
    if (_seenAt < 0) _seenAt = now;
    // Negative times mean "not yet": first seen at 2.0, the title is pressed from 3.0 and again
    // from 8.0.
    if (now - _seenAt < kLookSeconds || (_pressedAt >= 0 && now - _pressedAt < kRetrySeconds)) return;
    const Object* start = engine.activeScene().FindObject("StartButton");
    if (!start || !_press.Begin(engine, *start)) {
        _trouble = "the title has no start button";
        return;
    }
    _pressedAt = now;
}

std::unique_ptr<Bot> MakeTitleBot() {
    return std::make_unique<TitleBot>();
}

}  // namespace farm
