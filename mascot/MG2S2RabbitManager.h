// MG2S2RabbitManager: the rabbit of the washing stage (and of the bread stage). It carries
// the fruit in and out through its animations, cheers, and dozes off when the child stays
// idle; its tap area is live only while it sleeps. The stage it works for hands in when the
// idle count runs and what happens at the two points of its animations that belong to the
// stage (the next round, the last fruit back).
#pragma once

#include <functional>

#include "Animator.h"
#include "Assets.h"
#include "Collider.h"
#include "Component.h"
#include "SkeletonAnimation.h"

namespace farm {

class MG2S2RabbitManager : public ComponentOf<MG2S2RabbitManager> {
public:
    static inline Handle<MG2S2RabbitManager> instance;

    Handle<SkeletonAnimation> _Skeleton;  // may be absent: such a rabbit never sleeps
    AudioClip benar;
    bool isSleeping = false;
    Handle<Collider> col;
    Handle<Object> buahPoint;  // the fruit hold: the first child of the first child
    // From the stage. The idle count runs only while `isStageLive` says so (never without it).
    std::function<bool()> isStageLive;
    std::function<void()> onChangeRound;  // "ChangeRound": the fruit is handed over
    std::function<void()> onHandsEmpty;   // "unbindBuah" with nothing in the paws: all are done

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Update() override;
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
    void BindBuah(Object& buah);
    void unbindBuah();
    void ChangeRound();

private:
    void CheckAFK();
    void Play(const std::string& state);
    void SetCollider(bool on);

    float _afkTime = 0;
    Handle<Animator> _anim;
};

}  // namespace farm
