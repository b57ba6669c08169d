#include "MG2S2Manager.h"

#include "Engine.h"
#include "GameManager.h"
#include "MG2S2RabbitManager.h"

namespace farm {

namespace {
constexpr double kCheerBeforeMenu = 3;
}

void MG2S2Manager::OnStart() {
    if (GameManager* gm = GameManager::instance.get()) gm->CutOut();
    indexBuah = 0;
    GameOver = false;
    GenerateBuah();
    if (MG2S2RabbitManager* rabbit = MG2S2RabbitManager::instance.get()) rabbit->PlayGoIn();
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
    StartRoutine(DelayedMenu());
}

Routine MG2S2Manager::DelayedMenu() {
    GameOver = true;
    if (confetti) confetti->SetActive(true);
    if (MG2S2RabbitManager* rabbit = MG2S2RabbitManager::instance.get()) rabbit->PlayWin();
    if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(win);
    co_await Wait{kCheerBeforeMenu};
    if (GameManager* gm = GameManager::instance.get()) gm->BackToSelectMenu();
}

}  // namespace farm
