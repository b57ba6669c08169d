#include "MG2S2RabbitManager.h"

#include "Engine.h"
#include "GameManager.h"

namespace farm {

namespace {
constexpr float kIdleBeforeSleep = 5;
}

void MG2S2RabbitManager::OnStart() {
    _anim = GetComponent<Animator>();
    col = GetComponent<Collider>();
    Object* first = object().GetChild(0);
    buahPoint = first ? first->GetChild(0) : nullptr;
}

void MG2S2RabbitManager::Update() {
    // The idle timer belongs to the stage; a stage that keeps it to itself puts the rabbit to sleep.
    if (isStageLive && isStageLive()) CheckAFK();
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
    Play("RabbitMG2S2_In");
}

void MG2S2RabbitManager::PlayGoBack() {
    if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(benar);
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
    if (!isSleeping || !_Skeleton) return;
    SetCollider(false);
    isSleeping = false;
    Play("Rabbit_SleepWake");
}

void MG2S2RabbitManager::SkeletonStartSleep() {
    if (isSleeping || !_Skeleton) return;
    SetCollider(true);
    isSleeping = true;
    _Skeleton->SetAnimation(0, "sleepy start", false);
}

void MG2S2RabbitManager::SkeletonSleepIdle() {
    if (SkeletonAnimation* skeleton = _Skeleton.get()) skeleton->SetAnimation(0, "sleepy idle", true);
}

void MG2S2RabbitManager::SkeletonSleepWake() {
    if (SkeletonAnimation* skeleton = _Skeleton.get()) skeleton->SetAnimation(0, "sleepy wake", false);
}

void MG2S2RabbitManager::BindBuah(Object& buah) {
    if (Object* hold = buahPoint.get()) buah.SetParent(hold);
}

void MG2S2RabbitManager::unbindBuah() {
    Object* hold = buahPoint.get();
    if (!hold || hold->childCount() == 0) {
        if (onHandsEmpty) onHandsEmpty();
        return;
    }
    SetCollider(false);
    _afkTime = 0;
    // The fruit stays where the animation put it down.
    for (Object* fruit : std::vector<Object*>(hold->children())) fruit->SetParent(nullptr, true);
}

void MG2S2RabbitManager::ChangeRound() {
    if (onChangeRound) onChangeRound();
}

void MG2S2RabbitManager::CheckAFK() {
    if (engine().input().AnyHeld()) {
        _afkTime = 0;
        if (isSleeping) PlaySleepWake();
        return;
    }
    if (!isSleeping) _afkTime += static_cast<float>(engine().deltaTime());
    if (_afkTime >= kIdleBeforeSleep && !isSleeping) {
        isSleeping = true;
        PlayStartSleep();
    }
}

}  // namespace farm
