// HoldGesture: "keep holding this button": the part a button that wants a hold does alike,
// whatever the hold leads to. It takes the press (the squash under the finger), counts the time
// held while the finger that pressed stays on the button, runs back three times as fast when
// let go early or slid off, and says when the hold is complete. The home button (HoldButton)
// and the grown-ups' padlock (ParentalGate) keep one each and drive it from their hooks; each
// shows its progress on its HoldRing and decides what a completed hold does.
//
// Only the finger that came down on the button holds it: another finger that slides over it,
// or the lead finger wandering elsewhere, changes nothing. A hold that asks to be alone (the
// padlock) also ends when any other finger touches the screen: a palm resting on the padlock
// while the other hand plays is not a grown-up holding it.
#pragma once

#include "Vec3.h"

namespace farm {

class Object;

class HoldGesture {
public:
    // The press by `finger`: squashes `button` by `squash` (its resting size remembered).
    void Press(Object& button, float squash, int finger);
    // The finger lifted (or the button is let go for another reason): back to its size.
    void Release(Object& button);
    // Once a frame: true in the frame the hold reaches `seconds` (the button is then released
    // and the count starts again from 0).
    bool Step(Object& button, float deltaTime, float seconds);

    // How far the hold has come towards `seconds`, 0 to 1.
    float Progress(float seconds) const { return _heldFor / seconds; }
    bool holding() const { return _holding; }
    // With it set, any other finger on the screen lets go of the button.
    bool alone = false;

private:
    bool FingerStillOn(const Object& button) const;

    bool _holding = false;
    int _finger = -1;
    float _heldFor = 0;
    Vec3 _restingScale{1, 1, 1};
};

}  // namespace farm
