// ForkingRabbit: the rabbit of the hay lanes. At a lane's start it walks out of the start area by
// itself; then it waits until the child holds the walk button and forks its way along the lane
// while the button is held; inside the lane's end area it walks on by itself and hands over to
// the next lane. A forking sound repeats every second while it walks.
#pragma once

#include "Assets.h"
#include "Component.h"
#include "RabbitManager.h"
#include "Rigidbody.h"
#include "Vec2.h"

namespace farm {

class Collider;

class ForkingRabbit : public ComponentOf<ForkingRabbit> {
public:
    static constexpr float kWalkSpeed = 12;  // while the child holds the button
    static constexpr float kAutoSpeed = 10;  // out of the start and end areas
    static constexpr double kForkSoundSeconds = 1;

    Handle<RabbitManager> mascot;
    Handle<Rigidbody> rb;
    Handle<Collider> box;
    AudioClip forkSound;

    bool isMoving() const { return _isMoving; }
    bool isEnding() const { return _isEnding; }
    bool isStarting() const { return _isStarting; }
    bool isReverse() const { return _isReverse; }
    bool isWinning() const { return _isWinning; }
    bool isPlayingSFX() const { return _isPlayingSFX; }
    // Standing still in a lane, the walk button shown: what the idle hint waits for.
    bool isWaiting() const { return !_isMoving && !_isEnding && !_isStarting && !_isWinning; }

    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    const OperationTable& Operations() const override;

    void Starting(bool isReverse, bool isLowered);
    void StartWalk();
    void EndWalk();
    void ChangeLayer(bool isLowered);
    void Win(Vec2 pos);
    void Destroy();

private:
    Routine SFXWalk();
    void SetVelocityX(float x);

    bool _isMoving = false;
    bool _isEnding = false;
    bool _isStarting = false;
    bool _isReverse = false;
    bool _isWinning = false;
    bool _isPlayingSFX = false;
};

}  // namespace farm
