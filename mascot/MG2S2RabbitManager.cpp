/*
 * Turns named operations into animator states, and keeps the sleep and the carrying of fruit as
 * state beside them. PlayStartSleep plays a clip whose events call SkeletonStartSleep and then
 * SkeletonSleepIdle; a touch leads to PlaySleepWake, whose clip calls SkeletonSleepWake. OnStart
 * has to run first, since it fills the handles that Play, SetCollider and BindBuah work through.
 */
#include "MG2S2RabbitManager.h"

#include "Engine.h"
#include "Sfx.h"

namespace farm {

void MG2S2RabbitManager::OnStart() {
    _anim = GetComponent<Animator>();
    col = GetComponent<Collider>();
    // Depends on the creation order in BuildRabbitFigure, where Figure comes first under the root
    // and Hold first under Figure.
    Object* first = object().GetChild(0);
    buahPoint = first ? first->GetChild(0) : nullptr;
}

const OperationTable& MG2S2RabbitManager::Operations() const {
    static const OperationTable table = {
        Op("PlayGoIn", &MG2S2RabbitManager::PlayGoIn),
        Op("PlayGoBack", &MG2S2RabbitManager::PlayGoBack),
        Op("PlayWin", &MG2S2RabbitManager::PlayWin),
        Op("PlayHappy", &MG2S2RabbitManager::PlayHappy),
        Op("PlayStartSleep", &MG2S2RabbitManager::PlayStartSleep),
        Op("PlaySleepWake", &MG2S2RabbitManager::PlaySleepWake),
        Op("SkeletonStartSleep", &MG2S2RabbitManager::SkeletonStartSleep),
        Op("SkeletonSleepIdle", &MG2S2RabbitManager::SkeletonSleepIdle),
        Op("SkeletonSleepWake", &MG2S2RabbitManager::SkeletonSleepWake),
        Op("unbindBuah", &MG2S2RabbitManager::unbindBuah),
        Op("ChangeRound", &MG2S2RabbitManager::ChangeRound),
    };
    return table;
}

void MG2S2RabbitManager::Play(const std::string& state) {
    if (Animator* animator = _anim.get()) animator->Play(state);
}

void MG2S2RabbitManager::SetCollider(bool on) {
    if (Collider* area = col.get()) area->enabled = on;
}

void MG2S2RabbitManager::PlayGoIn() {
    _carrying = true;
    Play("RabbitMG2S2_In");
}

void MG2S2RabbitManager::PlayGoBack() {
    _carrying = true;
    PlaySfx(benar);
    Play("Rabbit_HappyDropfruit1");
}

void MG2S2RabbitManager::PlayWin() {
    Play("RabbitMG2S2_Win");
}

void MG2S2RabbitManager::PlayHappy() {
    Play("Rabbit_Happy");
}

void MG2S2RabbitManager::PlayStartSleep() {
    Play("Rabbit_StartSleep");
}

void MG2S2RabbitManager::PlaySleepWake() {
    // When Wake returns false, the tap area and the running state stay as they are, so a touch
    // does not break into another animation.
    if (!_sleep.Wake(_skeleton.get())) return;
    SetCollider(false);
    Play("Rabbit_SleepWake");
}

void MG2S2RabbitManager::SkeletonStartSleep() {
    if (_sleep.Start(_skeleton.get())) SetCollider(true);
}

void MG2S2RabbitManager::SkeletonSleepIdle() {
    RabbitSleep::Idle(_skeleton.get());
}

void MG2S2RabbitManager::SkeletonSleepWake() {
    RabbitSleep::WakeUp(_skeleton.get());
}

void MG2S2RabbitManager::BindBuah(Object& buah) {
    if (Object* hold = buahPoint.get()) buah.SetParent(hold);
}

void MG2S2RabbitManager::unbindBuah() {
    // Cleared before either ending, so the callbacks below already see isBusy() as false.
    _carrying = false;
    Object* hold = buahPoint.get();
    if (!hold || hold->childCount() == 0) {
        if (onHandsEmpty) onHandsEmpty();
        return;
    }
    SetCollider(false);
    // Runs while the fruit is still a child of the hold. The release afterwards walks a copy of
    // the child list, because SetParent takes fruits out of the original.
    if (onPutDown) onPutDown();
    // The fruit stays where the animation put it down.
    for (Object* fruit : std::vector<Object*>(hold->children())) fruit->SetParent(nullptr, true);
}

void MG2S2RabbitManager::ChangeRound() {
    if (onChangeRound) onChangeRound();
}

}  // namespace farm
