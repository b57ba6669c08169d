// ParentalGate: a button for grown-ups. It acts only after being held down for a few seconds
// without sliding off, which a small child tapping around does not do. It answers the press at
// once (a squash and a sound) and a ring of dots closes around it over the hold (the home
// button's ring, HoldRing); let go early, the ring empties again. It is only the first step in
// front of anything that leaves the app: the hold shows the grown-ups' card (GrownUpsCard),
// whose sum a determined small child does not pass.
#pragma once

#include "Assets.h"
#include "Component.h"
#include "HoldGesture.h"
#include "HoldRing.h"

namespace farm {

class ParentalGate : public ComponentOf<ParentalGate> {
public:
    Binding onUnlocked;
    float holdSeconds = 3;
    HoldRing ring;
    AudioClip pressSound;

    ParentalGate() = default;
    explicit ParentalGate(Binding unlocked) : onUnlocked(std::move(unlocked)) {}

    void OnPointerDown() override;
    void OnPointerUp() override { _hold.Release(object()); }
    void Update() override;
    void CollectBindings(std::vector<Binding>& out) const override { out.push_back(onUnlocked); }

    // How far the hold has come, 0 to 1 (the ring's fill).
    float progress() const { return _hold.Progress(holdSeconds); }

private:
    HoldGesture _hold;
};

}  // namespace farm
