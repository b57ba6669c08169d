// WalkButton: a UI button that acts while it is held: one operation when the finger goes
// down on it, another when that finger lets go (wherever it is by then). It gives way under the
// finger as every button does. A button hidden while held says nothing on the release: what it
// started has already been ended by whatever hid it.
#pragma once

#include "Component.h"
#include "Vec3.h"

namespace farm {

class WalkButton : public ComponentOf<WalkButton> {
public:
    Binding onPress;
    Binding onRelease;

    WalkButton() = default;
    WalkButton(Binding press, Binding release) : onPress(std::move(press)), onRelease(std::move(release)) {}

    bool isHeld() const { return _held; }

    void OnPointerDown() override;
    void OnPointerUp() override;
    void CollectBindings(std::vector<Binding>& out) const override;

private:
    Vec3 _restingScale;
    bool _held = false;
};

}  // namespace farm
