/*
 * Sums idle time and reports only the frames on which the hint should come or go; Tick feeds Step
 * the engine's frame time and input.
 */
#include "IdleWatch.h"

#include "Engine.h"
#include "HintHand.h"

namespace farm {

IdleChange IdleWatch::Tick(bool paused) {
    Engine& e = engine();
    const IdleChange change = Step(static_cast<float>(e.deltaTime()), e.input().AnyHeld(), paused);
    if (change == IdleChange::Show) BeginHintSpell();
    return change;
}

IdleChange IdleWatch::Step(float deltaTime, bool anyHeld, bool paused) {
    // Checked before the pause, so a touch hides the hint even while paused.
    if (anyHeld && _options.held == HeldInput::Resets) {
        _idle = 0;
        if (!_showing) return IdleChange::None;
        _showing = false;
        return IdleChange::Hide;
    }
    if (_showing || paused) return IdleChange::None;
    _idle += deltaTime;
    if (_idle < _options.seconds) return IdleChange::None;
    _showing = true;
    return IdleChange::Show;
}

}  // namespace farm
