/*
 * Puts the menu to sleep and wakes it, with _asleep making a repeated FallAsleep or WakeUp do
 * nothing. OnStart goes to sleep when the play time is already up. FallAsleep dims the screen and
 * starts the yawn at once, then leaves the z's and the snore to Doze, which waits kYawnSeconds.
 */
#include "SleepingFarm.h"

#include "Animator.h"
#include "Engine.h"
#include "GameManager.h"
#include "RabbitMenuManager.h"
#include "Sfx.h"

namespace farm {

void SleepingFarm::OnStart() {
    if (GameManager* gm = GameManager::instance.get(); gm && gm->playTimeUp()) FallAsleep();
}

const OperationTable& SleepingFarm::Operations() const {
    static const OperationTable table = {Op("FallAsleep", &SleepingFarm::FallAsleep),
                                         Op("WakeUp", &SleepingFarm::WakeUp)};
    return table;
}

void SleepingFarm::FallAsleep() {
    if (_asleep) return;
    _asleep = true;
    if (Object* screen = dim.get()) {
        screen->SetActive(true);
        if (auto* anim = screen->GetComponent<Animator>()) anim->Play("Dim", 0);
    }
    if (Animator* anim = rabbit.get()) anim->Play(RabbitMenuManager::kYawnState, 0);
    engine().Record("ui", "sleeping farm");
    StartRoutine(Doze());
}

Routine SleepingFarm::Doze() {
    co_await Wait{kYawnSeconds};
    if (Object* z = sleepZ.get()) z->SetActive(true);
    PlaySfx(snore);
}

void SleepingFarm::WakeUp() {
    if (!_asleep) return;
    _asleep = false;
    // Ends a Doze still waiting out the yawn, which would otherwise show the z's and snore on a
    // farm already awake.
    StopAllRoutines();
    if (Object* screen = dim.get()) screen->SetActive(false);
    if (Object* z = sleepZ.get()) z->SetActive(false);
    if (Animator* anim = rabbit.get()) anim->Play(RabbitMenuManager::kIdleState, 0);
    engine().Record("ui", "farm awake");
}

}  // namespace farm
