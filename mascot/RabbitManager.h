// RabbitManager: the shared mascot's reactions. Games call these operations when the child
// does something (a right answer, a wrong one, a throw, a run, a win, a long idle); each one
// plays an animator state at once. The falling-asleep and waking clips call the skeletal
// operations back, and a press on the mascot wakes it.
#pragma once

#include <string>

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "RabbitSleep.h"
#include "SkeletonAnimation.h"

namespace farm {

class RabbitManager : public ComponentOf<RabbitManager> {
public:
    Handle<Animator> _animator;
    AudioClip _dropBasket;                // may be empty: the happy-with-a-name reaction is then silent
    AudioClip _hop;                       // the excited hopping's first hop
    Handle<SkeletonAnimation> _skeleton;  // may be absent: such a mascot never falls asleep

    void OnPointerDown() override { PlaySleepWake(); }
    const OperationTable& Operations() const override;

    void PlayIdle();
    void PlayWin();
    void PlayCart(bool isWin);
    void PlaySad();
    void PlayHappy();
    void PlayHappy(const std::string& name);
    void PlayHappyDrop(const std::string& name);
    void PlayHappyDropLeaning(const std::string& name);
    void PlayHopping();
    void PlayThrow();
    void PlayMove();
    void PlayDamage();
    void PlayStartForking();
    void PlayForkingIdle();
    void PlayStopForking();
    void PlayJuiceHappy();
    void PlayStartSleep();
    void SkeletonStartSleep();
    void SkeletonSleepIdle();
    void PlaySleepWake();
    void SkeletonSleepWake();

private:
    void PlayState(const std::string& state);
    void SetSkeleton(const std::string& animation, bool loop);

    // Begun by the skeletal sleep; only a wake by press ends it.
    RabbitSleep _sleep;
};

}  // namespace farm
