/*
 * Counts seconds of holding: Press starts a hold, Step adds or drains time each frame, and Release
 * leaves the count alone, so a quick second press resumes from what is left.
 */
#include "HoldGesture.h"

#include <algorithm>

#include "Engine.h"
#include "UiCanvas.h"

namespace farm {

namespace {
// Let go early, the count runs back this much faster than it filled.
constexpr float kEmptyingSpeed = 3;
}  // namespace

void HoldGesture::Press(Object& button, float squash) {
    // A repeated press must not record the squashed size as the resting one.
    if (!_holding) _restingScale = button.localScale;
    _holding = true;
    button.localScale = _restingScale * squash;
}

void HoldGesture::Release(Object& button) {
    if (!_holding) return;
    _holding = false;
    button.localScale = _restingScale;
}

bool HoldGesture::FingerStillOn(const Object& button) {
    Engine& e = engine();
    return e.input().PrimaryHeld() && UiCanvas::Raycast(e, e.input().PrimaryPosition()) == &button;
}

bool HoldGesture::Step(Object& button, float deltaTime, float seconds) {
    if (_holding && !FingerStillOn(button)) Release(button);
    // At triple speed, 0.6 s of holding drains in 0.2 s.
    _heldFor = _holding ? _heldFor + deltaTime : std::max(0.0f, _heldFor - kEmptyingSpeed * deltaTime);
    if (!_holding || _heldFor < seconds) return false;
    // Ends the hold, so a finger that stays down cannot complete it again without a new press.
    Release(button);
    _heldFor = 0;
    return true;
}

}  // namespace farm
