// ParentalGate: the grown-ups' padlock. It acts only after being held for a few seconds by the
// one finger that came down on it, alone on the screen and without sliding off, which a small
// child tapping around does not do, nor a palm resting on it while the other hand plays. It
// answers the press at once (a squash and a sound) and a ring of dots closes around it over the
// hold (the home button's ring, HoldRing); let go early, the ring empties again. The hold only
// shows the grown-ups' sum (GrownUpsCard); after a wrong answer the padlock rests, greyed, and
// takes no hold for a while, so that guessing is slow.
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

    ParentalGate() { _hold.alone = true; }
    explicit ParentalGate(Binding unlocked) : ParentalGate() { onUnlocked = std::move(unlocked); }

    void OnPointerDown() override;
    void OnPointerUp() override { _hold.Release(object()); }
    void Update() override;
    void CollectBindings(std::vector<Binding>& out) const override { out.push_back(onUnlocked); }

    // Greys the padlock and ignores it for that long.
    void Rest(double seconds);
    bool resting() const { return _restingFor > 0; }

    // How far the hold has come, 0 to 1 (the ring's fill).
    float progress() const { return _hold.Progress(holdSeconds); }

private:
    void ShowResting(bool resting);

    HoldGesture _hold;
    double _restingFor = 0;
};

}  // namespace farm
