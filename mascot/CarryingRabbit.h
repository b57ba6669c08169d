// CarryingRabbit: the rabbit of the washing stage (and of the bread stage). It carries
// the fruit in and out through its animations, cheers, and dozes off when its stage's idle
// watch says so (PlayStartSleep; any touch, PlaySleepWake); its tap area is live only while
// it sleeps. The stage hands in what happens at the points of its animations that belong to
// the stage: the put-down (the idle count starts again), the next round, the last fruit back.
#pragma once

#include <functional>

#include "Animator.h"
#include "Assets.h"
#include "Collider.h"
#include "Component.h"
#include "RabbitSleep.h"
#include "SkeletonAnimation.h"

namespace farm {

class CarryingRabbit : public ComponentOf<CarryingRabbit> {
public:
    static inline Handle<CarryingRabbit> instance;

    Handle<SkeletonAnimation> _skeleton;  // may be absent: such a rabbit never sleeps
    AudioClip rightSound;
    Handle<Collider> col;
    Handle<Object> fruitHold;  // the fruit hold: the first child of the first child
    // From the stage; each may be none.
    std::function<void()> onPutDown;      // "unbindBuah": a fruit is put down for the child
    std::function<void()> onChangeRound;  // "ChangeRound": the fruit is handed over
    std::function<void()> onHandsEmpty;   // "unbindBuah" with nothing in the paws: all are done

    bool isSleeping() const { return _sleep.isSleeping(); }
    // From the start of a walk in or a hand-back to its put-down: a stage's idle watch waits
    // while it is, so that the rabbit never dozes off mid-walk (and so never misses the
    // put-down that moves the stage on), however long the walk.
    bool isBusy() const { return _carrying; }

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnPointerDown() override { PlaySleepWake(); }
    const OperationTable& Operations() const override;

    void PlayGoIn();
    void PlayGoBack();
    void PlayWin();
    void PlayHappy();
    void PlayStartSleep();
    void PlaySleepWake();
    void SkeletonStartSleep();
    void SkeletonSleepIdle();
    void SkeletonSleepWake();
    void HoldFruit(Object& fruit);
    void PutFruitDown();
    void ChangeRound();

private:
    void Play(const std::string& state);
    void SetCollider(bool on);

    RabbitSleep _sleep;
    Handle<Animator> _anim;
    bool _carrying = false;
};

}  // namespace farm
