// CowWalker: one cow of the cow-feeding game. It walks in from its end of the lane,
// then wanders towards the middle in short walks and pauses. A bale that lands on it is eaten
// and counts; a cow that reaches the middle unfed moos
// for its hay and ambles off, content all the same. Either way, and at the win, it
// turns round and walks out at double speed, and its lane gets a new cow.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "Rigidbody.h"

namespace farm {

class CowWalker : public ComponentOf<CowWalker> {
public:
    static constexpr double kEntrySeconds = 2;
    static constexpr float kWalkMin = 0.5f, kWalkMax = 2, kPauseMin = 1, kPauseMax = 2;
    static constexpr double kTurnSeconds = 1.5, kLeaveSeconds = 4;

    bool isOnLeft = false;
    float moveSpeed = 2;
    Handle<Rigidbody> rb;
    Handle<Animator> anim;
    AudioClip eat;
    AudioClip hungryMoo;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    const OperationTable& Operations() const override;

    // Begins the entry; the lane calls it on a new cow, a scene may bind it.
    void Starting();
    void CheckPos();
    void ForceReturn();

    bool isReturning() const { return _isReturning; }
    // What it is doing now and till when: walking in (its entry or a walk of its wandering), or
    // standing; -1 once it has nothing more planned (eating, leaving).
    bool isWalking() const { return _walking; }
    double phaseEndsAt() const { return _phaseEnds; }
    // Where it will be at `time`, and whether it can still be fed then, from what it is doing
    // now and the middle of what it may do next (the hint's guess, as a child's would be).
    bool Foresee(double time, float& x) const;

private:
    Routine StartDelay();
    Routine WalkWithInterval();
    Routine Returning();
    // Every way out goes through here: whatever the cow was doing stops, so no walk or pause
    // still pending can halt it on its way out.
    void BeginReturn();
    // +1 towards the middle, -1 away from it.
    float Inwards() const { return isOnLeft ? 1.0f : -1.0f; }
    void FaceInwards(bool inwards);
    void Move(float direction, float speed, const char* state);
    void Plan(bool walking, double seconds);

    bool _isReturning = false;
    bool _walking = false;
    double _phaseEnds = -1;
};

}  // namespace farm
