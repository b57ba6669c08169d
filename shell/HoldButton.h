// HoldButton: a button that acts only after being held for a moment, so a stray tap or a
// resting hand does nothing. It answers the press at once (a squash and a sound), fills a ring
// of dots around itself while held (HoldRing), and empties the ring again when let go early or
// when the finger slides off. The home button of every game uses it (about a second).
#pragma once

#include "Assets.h"
#include "Component.h"
#include "HoldGesture.h"
#include "HoldRing.h"
#include "Operation.h"

namespace farm {

class HoldButton : public ComponentOf<HoldButton> {
public:
    Binding onHeld;
    float holdSeconds = 1;
    HoldRing ring;
    AudioClip pressSound, heldSound;

    void OnPointerDown() override;
    void OnPointerUp() override { _hold.Release(object()); }
    void Update() override;
    void CollectBindings(std::vector<Binding>& out) const override { out.push_back(onHeld); }

    // How far the hold has come, 0 to 1 (the ring's fill).
    float progress() const { return _hold.Progress(holdSeconds); }

private:
    HoldGesture _hold;
};

}  // namespace farm
