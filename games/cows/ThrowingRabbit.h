// ThrowingRabbit: the rabbit of the cow-feeding game. The child drags it left and right along the
// bottom of the screen; letting go throws a bale up into the lane of the first cow standing
// above it (lane 1's path when there is none). While the child stays idle a glove shows a whole
// feed (FeedingHint): it takes the rabbit, carries it under a cow, lets go, and a bale flies.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "HintHand.h"
#include "IdleWatch.h"
#include "Rigidbody.h"
#include "Vec2.h"

namespace farm {

class ThrowingRabbit : public ComponentOf<ThrowingRabbit> {
public:
    static constexpr float kLeftBound = -7, kRightBound = 5;
    static constexpr float kChase = 10;        // speed per unit of distance to the finger
    static constexpr float kTurnAbove = 0.5f;  // facing changes only beyond ±this
    static constexpr Vec2 kCastSize{2, 2};
    static constexpr float kCastReach = 100;  // past the top of any screen
    static constexpr double kThrowSeconds = 0.7;
    static constexpr float kBaleOffset = 1.5f;
    // The hint's carry with no cow to show: this far the way the rabbit faces.
    static constexpr float kHintStep = 3;
    // From the hint's let-go to its bale coming down, as a child who copies it would throw:
    // a moment to take the rabbit and let go, the throw, the flight.
    static constexpr double kHintThrowSeconds = 0.6 + kThrowSeconds + 1.0;

    Handle<Object> bale;
    Handle<Object> finger;  // the idle hint's template: a glove that shows a feed (FeedingHint)
    Handle<Rigidbody> rb;
    Handle<Animator> anim;
    AudioClip pick;  // the rabbit is picked up
    AudioClip toss;  // the bale leaves its paws

    void OnStart() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    // Where the finger dragging the rabbit is, in world units.
    Vec2 GetMousePos() const;
    void CheckIdle();
    void Win();

    bool isTurned() const;
    bool isMoving() const { return _isMoving; }
    bool isWinning() const { return _isWinning; }
    bool isShowingHint() const { return _hintHand.shown(); }
    Object* currentHint() const { return _hintHand.current(); }
    // The lane a throw from here would go to: that of the nearest cow above, else 0.
    int AimedLane() const;

    // Where the hint carries the rabbit: the spot from which a bale thrown after the showing
    // comes down on a cow that is still there then, nearest lane first, and the way the rabbit
    // faces first; without one (`cow` false), a few steps the way it faces.
    struct HintAim {
        float rabbitX = 0;
        int lane = 0;
        bool cow = false;
        bool turned = false;
        Handle<Object> target;  // the cow shown fed
    };
    HintAim AimForHint() const;

private:
    Routine ThrowBale();
    void Drag();
    void KeepWithinBounds();
    void HideHint();

    HintHand _hintHand;
    IdleWatch _idle;
    bool _isMoving = false;
    bool _isWinning = false;
    int _finger = -1;  // the finger that picked the rabbit up
};

}  // namespace farm
