/*
 * Opens a stage and ends it, with the whole win as one routine built from pieces a game can also
 * call singly. Without an app manager the transition and the way out do nothing, but the
 * celebration still plays.
 */
#include "Stage.h"

#include "GameManager.h"
#include "Sfx.h"

namespace farm {

void StartStage() {
    if (GameManager* gm = GameManager::instance.get()) gm->CutOut();
}

void CelebrateWin(const StageWin& win) {
    if (Object* party = win.confetti.get()) party->SetActive(true);
    if (win.cheer) win.cheer();
    if (!win.sound.empty()) PlaySfx(win.sound);
}

void LeaveStage(StageExit exit, const std::string& next) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    switch (exit) {
        case StageExit::NextStage:
            gm->SelectLevel(next);
            return;
        case StageExit::BackToSelectMenu:
            gm->BackToSelectMenu();
            return;
        case StageExit::ReturnToMenu:
            gm->ReturnToMenu();
            return;
    }
}

// Taken by value so that the settings live in the routine across its waits, after the caller's
// temporary is gone.
Routine PlayWin(StageWin win) {
    if (win.lead > 0) co_await Wait{win.lead};
    CelebrateWin(win);
    co_await Wait{win.hold};
    LeaveStage(win.exit, win.next);
}

}  // namespace farm
