// ParentalGate: a button for grown-ups. It acts only after being held down for a few seconds
// without sliding off, which a small child tapping around does not do; a bar fills up while it
// is held. It is only the first step in front of anything that leaves the app: the hold shows
// the grown-ups' card (GrownUpsCard), whose sum a determined small child does not pass.
#pragma once

#include "Component.h"
#include "Slider.h"

namespace farm {

class ParentalGate : public ComponentOf<ParentalGate> {
public:
    Binding onUnlocked;
    float holdSeconds = 3;
    Handle<Slider> progress;  // shown while held

    ParentalGate() = default;
    explicit ParentalGate(Binding unlocked) : onUnlocked(std::move(unlocked)) {}

    void OnPointerDown() override;
    void OnPointerUp() override { Reset(); }
    void Update() override;
    void CollectBindings(std::vector<Binding>& out) const override { out.push_back(onUnlocked); }

private:
    void Reset();
    bool PointerStillOver() const;

    bool holding_ = false;
    float heldFor_ = 0;
};

}  // namespace farm
