#include "MG2S2Manager.h"

#include "Engine.h"
#include "MG2S2RabbitManager.h"
#include "Stage.h"

namespace farm {

void MG2S2Manager::OnStart() {
    StartStage();
    indexBuah = 0;
    GameOver = false;
    GenerateBuah();
    if (MG2S2RabbitManager* rabbit = MG2S2RabbitManager::instance.get()) rabbit->PlayGoIn();
}

void MG2S2Manager::Update() {
    if (GameOver) return;
    MG2S2RabbitManager* rabbit = MG2S2RabbitManager::instance.get();
    if (!rabbit) return;
    _rabbitIdle.Watch([rabbit] { rabbit->PlayStartSleep(); }, [rabbit] { rabbit->PlaySleepWake(); },
                      rabbit->isBusy());
}

const OperationTable& MG2S2Manager::Operations() const {
    static const OperationTable table = {Op("GenerateBuah", &MG2S2Manager::GenerateBuah),
                                         Op("ChangeRound", &MG2S2Manager::ChangeRound),
                                         Op("Win", &MG2S2Manager::Win)};
    return table;
}

void MG2S2Manager::GenerateBuah() {
    if (indexBuah >= static_cast<int>(_buahs.size()) || !buahPoint) return;
    engine().Instantiate(*_buahs[indexBuah], buahPoint.get());
    ++indexBuah;
}

void MG2S2Manager::ChangeRound() {
    if (Object* hold = buahPoint.get(); hold && hold->childCount() > 0) engine().Destroy(*hold->GetChild(0));
    if (indexBuah < static_cast<int>(_buahs.size()))
        GenerateBuah();
    else if (confetti)
        confetti->SetActive(true);
}

void MG2S2Manager::Win() {
    GameOver = true;
    auto cheer = [] {
        if (MG2S2RabbitManager* rabbit = MG2S2RabbitManager::instance.get()) rabbit->PlayWin();
    };
    StartRoutine(
        PlayWin({.confetti = confetti, .sound = win, .cheer = cheer, .exit = StageExit::BackToSelectMenu}));
}

}  // namespace farm
