/*
 * Passes pointer and frame events to a HoldGesture, which does the counting, and calls onHeld in
 * the one frame when Step reports a full hold.
 */
#include "HoldButton.h"

#include "Engine.h"
#include "Sfx.h"

namespace farm {

namespace {
constexpr float kSquash = 0.88f;
}  // namespace

void HoldButton::OnPointerDown() {
    // The finger's id ties the hold to this finger.
    _hold.Press(object(), kSquash, engine().input().CurrentFinger());
    PlaySfx(pressSound);
    engine().Record("ui", "hold " + object().name);
}

void HoldButton::Update() {
    const bool done = _hold.Step(object(), static_cast<float>(engine().deltaTime()), holdSeconds);
    ring.Show(done ? 0 : progress());
    if (!done) return;
    PlaySfx(heldSound);
    engine().Record("ui", "held " + object().name);
    Invoke(onHeld);
}

}  // namespace farm
