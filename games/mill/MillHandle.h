// MillHandle: the mill's handle. Pressed and dragged, it turns after the finger; near its
// rest pose (arm pointing right) it follows only a finger below-right of the pivot, so the
// crank starts clockwise, down from the right. Once the arm has swept about three quarters of
// a turn the mill checks the grain, and the handle swings on over the top back to its rest.
//
// The rotation is kept as a quaternion and changed only by spherical steps from the current
// one, which keep it continuous: its sign records the travel (a full turn negates it), and
// the end of the turn is read from that (z at -0.98 is 247 degrees clockwise from the rest).
// It is never brought to a canonical sign.
//
// The art is drawn arm-down when unrotated, so a rotation of 90 + phi degrees points the arm
// in direction phi.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "HintHand.h"
#include "Quat.h"
#include "Vec2.h"

namespace farm {

class MillHandle : public ComponentOf<MillHandle> {
public:
    static constexpr float kS = 0.70710678f;
    static constexpr Quat kRestPose{0, 0, kS, kS};          // 90 degrees: arm to the right
    static constexpr Quat kTop{0, 0, -1, 0};                // -180: arm straight up
    static constexpr Quat kRestOnward{0, 0, -0.7f, -0.7f};  // -270: the rest, reached clockwise
    static constexpr float kTurnDoneZ = -0.98f;             // about 247 degrees of cranking
    static constexpr float kTopZ = -0.9f;
    static constexpr float kFollow = 3;     // fraction of the way per second
    static constexpr float kHintSpeed = 8;  // units per second
    static constexpr double kGrindEvery = 2;

    Handle<Object> hint;  // the hint hand's template
    AudioClip grind;
    float timeCounter = 0;
    float rotationRadius = 4;
    bool isLocked = true;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    void GiveHint(bool show);
    Vec2 GetDir() const;

    bool isMoving() const { return _isMoving; }
    bool isEnding() const { return _isEnding; }
    bool isReseting() const { return _isReseting; }
    bool isShowingHint() const { return _hint.shown(); }
    const Object* hintHand() const { return _hint.current(); }
    // The angle about the view axis, in [0, 360).
    static float AngleOf(const Quat& q);

private:
    // One frame of cranking; false when the frame ends early (a pull the wrong way at rest).
    bool Crank(float dt);
    void TurnTo(const Quat& target, float dt);
    void Play(const char* state);
    void StopGrind();
    Routine SFXGrind(int run);

    HintHand _hint;
    float _hintRest = 0;  // what is left of the glove's rest at its start
    Handle<Animator> _anim;
    bool _isMoving = false, _isEnding = false, _isReseting = false;
    int _finger = -1;
    int _grindRun = 0;  // a routine of an earlier press finds this moved on and ends
};

}  // namespace farm
