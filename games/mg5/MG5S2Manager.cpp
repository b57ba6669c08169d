#include "MG5S2Manager.h"

#include "Engine.h"
#include "GameManager.h"
#include "MG5S2ObstacleManager.h"
#include "MG5S2RabbitManager.h"
#include "MG5S2SapiManager.h"

namespace farm {

void MG5S2Manager::OnCreate() {
    instance = this;
}

void MG5S2Manager::OnStart() {
    if (GameManager* gm = GameManager::instance.get()) gm->CutOut();
    _baleLeft = kOrder;
    RefreshTask();
}

void MG5S2Manager::RefreshTask() {
    for (size_t i = 0; i < tasks.size(); ++i)
        if (SpriteRenderer* icon = tasks[i].get()) icon->enabled = static_cast<int>(i) < _baleLeft;
}

void MG5S2Manager::Refresh(int bales) {
    if (isGameOver) return;  // a run that ends after the win delivers nothing more
    _baleLeft -= bales;
    RefreshTask();
    if (bales > 0)
        if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(delivered);
    if (_baleLeft <= 0) {
        StartRoutine(Win());
        return;
    }
    for (const auto& group : obstacles)
        if (MG5S2ObstacleManager* g = group.get()) g->GenerateObject();
    if (MG5S2SapiManager* cow = sapi.get()) {
        cow->object().SetActive(true);
        cow->ResetPos();
    }
    if (MG5S2RabbitManager* runner = rabbit.get()) runner->Refresh();
}

Routine MG5S2Manager::Win() {
    isGameOver = true;
    if (Object* party = confetti.get()) party->SetActive(true);
    if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(win);
    if (MG5S2RabbitManager* runner = rabbit.get()) runner->Win();
    co_await Wait{kWinSeconds};
    if (GameManager* gm = GameManager::instance.get()) gm->ReturnToMenu();
}

}  // namespace farm
