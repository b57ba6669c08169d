// SleepingFarm: the menu when the grown-ups' play-time limit has run out. The menu rabbit
// yawns and curls up asleep, the screen dims, and the dimmed screen takes every touch but the
// padlock's, so no game can be started; a grown-up opening the gate (ParentsCard) wakes it.
// It looks at the app manager's play clock when the menu starts.
#pragma once

#include "Assets.h"
#include "Component.h"

namespace farm {

class Animator;

class SleepingFarm : public ComponentOf<SleepingFarm> {
public:
    static constexpr double kYawnSeconds = 1.6;

    Handle<Object> dim;       // the dimmed screen over the menu, under the padlock; inactive awake
    Handle<Animator> rabbit;  // with "RabbitMM_Yawn" (which goes on to "RabbitMM_Sleep") and "RabbitMM_Idle"
    Handle<Object> sleepZ;    // the rising z's, shown while asleep
    AudioClip snore;

    void OnStart() override;
    const OperationTable& Operations() const override;

    void FallAsleep();
    void WakeUp();
    bool asleep() const { return _asleep; }

private:
    Routine Doze();

    bool _asleep = false;
};

}  // namespace farm
