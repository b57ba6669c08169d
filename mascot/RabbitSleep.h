// RabbitSleep: how a rabbit dozes off and wakes, the same for the mascot (RabbitManager) and
// the washing and bread stages' rabbit (CarryingRabbit). The falling-asleep clip calls
// Start at its first key: the skeleton takes over with "sleepy start" (once: a second sleep
// before any wake leaves it as it is), then "sleepy idle"; a touch calls Wake, which says
// whether there was a sleep to end, and the rabbit then plays its waking state, whose first
// key sets "sleepy wake". A rabbit without a skeleton never sleeps. What puts a rabbit to
// sleep is its game's idle watch, not the rabbit.
#pragma once

#include "SkeletonAnimation.h"

namespace farm {

class RabbitSleep {
public:
    // False, and nothing done, when already asleep or without a skeleton.
    bool Start(SkeletonAnimation* skeleton);
    // True when it was asleep: the caller plays its waking state.
    bool Wake(const SkeletonAnimation* skeleton);
    static void Idle(SkeletonAnimation* skeleton);
    static void WakeUp(SkeletonAnimation* skeleton);

    bool isSleeping() const { return _isSleeping; }

private:
    bool _isSleeping = false;
};

}  // namespace farm
