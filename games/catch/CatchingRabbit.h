// CatchingRabbit: the rabbit of the catch game. The child holds it and slides the finger; the
// rabbit runs after the finger along the ground, within the play area. A durian that lands on
// it bounces off its head with a soft "oops" (the rabbit winces and stands still a moment, and
// the game takes points), and while the child stays idle a marker swings across the rabbit to
// show that it can be moved.
#pragma once

#include "Assets.h"
#include "Component.h"
#include "HintHand.h"
#include "RabbitManager.h"
#include "Rigidbody.h"

namespace farm {

class CatchingRabbit : public ComponentOf<CatchingRabbit> {
public:
    static inline Handle<CatchingRabbit> instance;

    // How hard the rabbit chases the finger: its speed per unit of distance.
    static constexpr float kChase = 10;
    // Slower than this the rabbit is standing, not running.
    static constexpr float kRunSpeed = 0.3f;
    static constexpr double kHurtSeconds = 1;

    Handle<Rigidbody> rb;
    Handle<RabbitManager> mascot;
    bool isHurting = false;
    Handle<Object> hintMarker;      // the marker's template: it swings across the rabbit by itself
    Handle<Object> bounceTemplate;  // the durian's picture flying off the rabbit's head
    AudioClip hurtSound;

    bool isMoving() const { return _isMoving; }

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void FixedUpdate() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnTriggerEnter(Collider& other) override;

    // The win: the rabbit stands still and no longer listens to the finger.
    void StopMovement();
    void GiveHint(bool show);

private:
    void FollowPointer();
    // A float's hair past an edge after a step is put back before anyone sees it.
    void KeepInside();
    void FaceTowards(float pointerX);
    Routine Hurt();

    bool _isMoving = false;
    int _finger = -1;
    HintHand _currHint;
};

}  // namespace farm
