// CowTapAnswer: the cow gauge scene's answer to a tap, kept apart from the gauge, which only
// reports the value: the cow lifts its head and moos, the same for every tap. A moo at the
// right moment, the grass grown into the band, is a good tap for the rabbit's cheer.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "CowGaugeManager.h"
#include "GaugeCheer.h"

namespace farm {

class CowTapAnswer : public ComponentOf<CowTapAnswer> {
public:
    Handle<CowGaugeManager> gauge;
    Handle<Animator> cow;  // state "Moo"
    AudioClip moo;
    Handle<GaugeCheer> cheer;

    void Update() override;

private:
    int _tapsAnswered = 0;
};

}  // namespace farm
