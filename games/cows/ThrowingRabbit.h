// ThrowingRabbit: the rabbit of the cow-feeding game. The child drags it left and right along the
// bottom of the screen; letting go throws a bale up into the lane of the first cow standing
// above it (lane 1's path when there is none). While the child stays idle a finger sweeps to
// and fro beside the rabbit to show that it can be moved.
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
    static constexpr float kHintReach = 4, kHintLimit = 7, kHintSpeed = 3;

    Handle<Object> bale;
    Handle<Object> finger;  // the idle hint's template: a glove that sweeps beside the rabbit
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
