// CowTapAnswer: the cow gauge scene's answer to a tap, kept apart from the gauge, which only
// reports the value: the cow lifts its head and moos, the same for every tap.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "CowGaugeManager.h"

namespace farm {

class CowTapAnswer : public ComponentOf<CowTapAnswer> {
public:
    Handle<CowGaugeManager> gauge;
    Handle<Animator> cow;  // state "Moo"
    AudioClip moo;

    void Update() override;

private:
    int _tapsAnswered = 0;
};

}  // namespace farm
