// MG2S2RabbitManager: the rabbit of the washing stage (and of the bread stage). It carries
// the fruit in and out through its animations, cheers, and dozes off when the child stays
// idle; its tap area is live only while it sleeps.
#pragma once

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
