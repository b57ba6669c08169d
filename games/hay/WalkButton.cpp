/*
 * Pairs each accepted press with one release through _held, shrinking the button in between.
 */
#include "WalkButton.h"

#include "Engine.h"

namespace farm {

void WalkButton::OnPointerDown() {
    // A second press while held would save the shrunken scale as the resting one.
    if (_held || !object().activeInHierarchy()) return;
    _held = true;
    _restingScale = object().localScale;
    object().localScale = _restingScale * 0.9f;
    engine().Record("ui", "press " + object().name);
    Invoke(onPress);
}

void WalkButton::OnPointerUp() {
    if (!_held) return;
    _held = false;
    // Restored before the hidden check, or the button would reappear small.
    object().localScale = _restingScale;
    if (!object().activeInHierarchy()) return;
    engine().Record("ui", "release " + object().name);
    Invoke(onRelease);
}

void WalkButton::CollectBindings(std::vector<Binding>& out) const {
    out.push_back(onPress);
    out.push_back(onRelease);
}

}  // namespace farm
