// MG7S2TapAnswer: the cow gauge scene's answer to a tap, kept apart from the gauge, which only
// reports the value: the cow lifts its head and moos, the same for every tap.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "MG7S2GaugeManager.h"

namespace farm {

class MG7S2TapAnswer : public ComponentOf<MG7S2TapAnswer> {
public:
    Handle<MG7S2GaugeManager> gauge;
    Handle<Animator> cow;  // state "Moo"
    AudioClip moo;

    void Update() override;

private:
    int _tapsAnswered = 0;
};

}  // namespace farm
