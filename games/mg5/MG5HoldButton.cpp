/*
 * Turns pointer events into press and release callbacks, with held_ keeping a second press out
 * until the first ends, and shrinks the object meanwhile.
 */
#include "MG5HoldButton.h"

#include "Engine.h"

namespace farm {

void MG5HoldButton::OnPointerDown() {
    if (held_ || !object().activeInHierarchy()) return;
    held_ = true;
    restingScale_ = object().localScale;
    object().localScale = restingScale_ * 0.9f;
    engine().Record("ui", "press " + object().name);
    Invoke(onPress);
}

void MG5HoldButton::OnPointerUp() {
    if (!held_) return;
    held_ = false;
    object().localScale = restingScale_;
    // A button hidden while held gets its scale back but sends no release.
    if (!object().activeInHierarchy()) return;
    engine().Record("ui", "release " + object().name);
    Invoke(onRelease);
}

void MG5HoldButton::CollectBindings(std::vector<Binding>& out) const {
    out.push_back(onPress);
    out.push_back(onRelease);
}

}  // namespace farm
