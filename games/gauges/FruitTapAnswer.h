// FruitTapAnswer: the fruit gauge scene's answer to a tap, kept apart from the gauge, which only
// judges and logs: a tap inside the band makes the fruit friend hop with sparkles and chime,
// one outside makes it shake its head with a soft "hm-hm".
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "FruitGaugeManager.h"
#include "GaugeCheer.h"

namespace farm {

class FruitTapAnswer : public ComponentOf<FruitTapAnswer> {
public:
    Handle<FruitGaugeManager> gauge;
    Handle<Animator> judge;  // states "Nice" and "Nope"
    AudioClip nice, nope;
    Handle<GaugeCheer> cheer;  // told of every tap in the band

    void Update() override;

private:
    int _tapsAnswered = 0;
};

}  // namespace farm
