// GaugeCheer: what the timing gauges give for good taps, having no goal of their own: every
// fifth good tap (a "Nice" on the fruit gauge, a moo while the grass is in the band on the
// cow's) brings a burst of confetti and a cheer from the rabbit standing by. The stage goes
// on as before; the count goes on past each burst.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"

namespace farm {

class GaugeCheer : public ComponentOf<GaugeCheer> {
public:
    static constexpr int kGoodTapsPerCheer = 5;
    static constexpr double kBurstSeconds = 3.2;  // one fall of the confetti

    Handle<Object> confetti;
    Handle<Animator> rabbit;  // states kRabbitIdleState and kRabbitCheerState
    AudioClip cheer;

    // A good tap, from the scene's answer to it.
    void GoodTap();
    int goodTaps() const { return _goodTaps; }

private:
    Routine Burst();

    int _goodTaps = 0;
};

}  // namespace farm

namespace farm {

class Scene;
struct Vec3;

// The rabbit standing by a gauge, feet at `feet`, with its two states, the confetti over the
// whole view, and the cheer that switches them on.
GaugeCheer& BuildGaugeCheer(Scene& scene, Vec3 feet);

}  // namespace farm
