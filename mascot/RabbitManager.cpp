/*
 * Translates calls and named operations into animator states and skeleton animations. A Play
 * method asks the animator for a state by name, and the clip of that state may call back into this
 * class through its events. Sleep depends on that round trip: PlayStartSleep and PlaySleepWake
 * only start a clip, and the clip's events call the Skeleton methods that move the sleeper.
 */
#include "RabbitManager.h"

#include "Sfx.h"

namespace farm {

const OperationTable& RabbitManager::Operations() const {
    // PlayHappy is bound both bare and with a basket spot's name.
    static const Operation playHappy{"PlayHappy", [](Component& c, const OperationArg& arg) {
                                         auto& rabbit = static_cast<RabbitManager&>(c);
                                         if (const auto* name = std::get_if<std::string>(&arg))
                                             rabbit.PlayHappy(*name);
                                         else
                                             rabbit.PlayHappy();
                                     }};
    // Events and bindings use these strings, and some differ from the method: "PlayHoping" runs
    // PlayHopping, "PlayMG5Walk" runs PlayStartForking. The Skeleton names must match the events
    // written by RabbitClip.
    static const OperationTable table = {
        Op("PlayIdle", &RabbitManager::PlayIdle),
        Op("PlayWin", &RabbitManager::PlayWin),
        Op("PlaySad", &RabbitManager::PlaySad),
        playHappy,
        Op("PlayHappyDrop", &RabbitManager::PlayHappyDrop),
        Op("PlayHappyDropMG3", &RabbitManager::PlayHappyDropLeaning),
        Op("PlayHoping", &RabbitManager::PlayHopping),
        Op("PlayThrow", &RabbitManager::PlayThrow),
        Op("PlayMove", &RabbitManager::PlayMove),
        Op("PlayDamage", &RabbitManager::PlayDamage),
        Op("PlayMG5Walk", &RabbitManager::PlayStartForking),
        Op("PlayMG5Idle", &RabbitManager::PlayForkingIdle),
        Op("PlayMG5Stop", &RabbitManager::PlayStopForking),
        Op("PlayMG8Happy", &RabbitManager::PlayJuiceHappy),
        Op("PlayStartSleep", &RabbitManager::PlayStartSleep),
        Op("SkeletonStartSleep", &RabbitManager::SkeletonStartSleep),
        Op("SkeletonSleepIdle", &RabbitManager::SkeletonSleepIdle),
        Op("PlaySleepWake", &RabbitManager::PlaySleepWake),
        Op("SkeletonSleepWake", &RabbitManager::SkeletonSleepWake),
    };
    return table;
}

// Without an animator the request is dropped silently.
void RabbitManager::PlayState(const std::string& state) {
    if (Animator* animator = _animator.get()) animator->Play(state);
}

void RabbitManager::SetSkeleton(const std::string& animation, bool loop) {
    if (SkeletonAnimation* skeleton = _skeleton.get()) skeleton->SetAnimation(0, animation, loop);
}

// Also clears the flag, so a win set by an earlier PlayCart does not linger.
void RabbitManager::PlayIdle() {
    PlayState("Rabbit_Idle");
    if (Animator* animator = _animator.get()) animator->SetBool("isWin", false);
}

void RabbitManager::PlayWin() {
    PlayState("Rabbit_Win");
}

// The flag decides where the cheer ends: in the looping Rabbit_Win or back in Rabbit_Idle.
void RabbitManager::PlayCart(bool isWin) {
    PlayState("CartFilled");
    if (Animator* animator = _animator.get()) animator->SetBool("isWin", isWin);
}

void RabbitManager::PlaySad() {
    PlayState("Rabbit_Sad");
}

void RabbitManager::PlayHappy() {
    PlayState("Rabbit_Happy");
}

// The name must be one of MascotOptions::slotNames, since AddStates makes states for those only:
// "fruit2" plays "Rabbit_Happyfruit2".
void RabbitManager::PlayHappy(const std::string& name) {
    PlayState("Rabbit_Happy" + name);
    if (!_dropBasket.empty()) PlaySfx(_dropBasket);
}

void RabbitManager::PlayHappyDrop(const std::string& name) {
    PlayState("Rabbit_HappyDrop" + name);
}

void RabbitManager::PlayHappyDropLeaning(const std::string& name) {
    PlayState("Rabbit_HappyDropMG3" + name);
}

// The state loops, but the sound is started once per call.
void RabbitManager::PlayHopping() {
    PlayState("Rabbit_Hoping");
    PlaySfx(_hop);
}

void RabbitManager::PlayThrow() {
    PlayState("Rabbit_Throw");
}

void RabbitManager::PlayMove() {
    PlayState("Rabbit_Move");
}

void RabbitManager::PlayDamage() {
    PlayState("Rabbit_Damaged");
}

// Loops until another state is played; PlayStopForking leads on to Rabbit_MG5Idle by itself.
void RabbitManager::PlayStartForking() {
    PlayState("Rabbit_MG5StartForking");
}

void RabbitManager::PlayForkingIdle() {
    PlayState("Rabbit_MG5Idle");
}

void RabbitManager::PlayStopForking() {
    PlayState("Rabbit_MG5StopForking");
}

void RabbitManager::PlayJuiceHappy() {
    PlayState("Rabbit_MG8Happy");
}

void RabbitManager::PlayStartSleep() {
    PlayState("Rabbit_StartSleep");
}

// Called by the Rabbit_StartSleep clip at its start; SkeletonSleepIdle follows at its end.
void RabbitManager::SkeletonStartSleep() {
    _sleep.Start(_skeleton.get());
}

void RabbitManager::SkeletonSleepIdle() {
    RabbitSleep::Idle(_skeleton.get());
}

// The clip plays only if Wake returns true; otherwise the animator keeps its current state.
void RabbitManager::PlaySleepWake() {
    if (_sleep.Wake(_skeleton.get())) PlayState("Rabbit_SleepWake");
}

// Called by the first event of Rabbit_SleepWake, so the sleeper starts to wake as that clip
// begins.
void RabbitManager::SkeletonSleepWake() {
    RabbitSleep::WakeUp(_skeleton.get());
}

}  // namespace farm
