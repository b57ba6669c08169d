/*
 * Turns one finger's press into a timed hold. Step, called every frame, first drops a hold whose
 * finger has gone, then counts and reports completion.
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

void HoldGesture::Press(Object& button, float squash, int finger) {
    // A second press during a hold must not store the squashed size as the resting one.
    if (!_holding) _restingScale = button.localScale;
    _holding = true;
    _finger = finger;
    button.localScale = _restingScale * squash;
}

void HoldGesture::Release(Object& button) {
    if (!_holding) return;
    _holding = false;
    _finger = -1;
    button.localScale = _restingScale;
}

bool HoldGesture::FingerStillOn(const Object& button) const {
    Engine& e = engine();
    bool held = false;
    Vec2 at;
    for (const Touch& touch : e.input().Touches()) {
        if (touch.fingerId != _finger) {
            if (alone) return false;
            continue;
        }
        held = touch.phase != TouchPhase::Ended;
        at = touch.position;
    }
    return held && UiCanvas::Raycast(e, at) == &button;
}

bool HoldGesture::Step(Object& button, float deltaTime, float seconds) {
    if (_holding && !FingerStillOn(button)) Release(button);
    // Release keeps the count, so a quick new press goes on from what remains; 0.5 seconds held
    // drain in about 0.17.
    _heldFor = _holding ? _heldFor + deltaTime : std::max(0.0f, _heldFor - kEmptyingSpeed * deltaTime);
    if (!_holding || _heldFor < seconds) return false;
    Release(button);
    _heldFor = 0;
    return true;
}

}  // namespace farm
