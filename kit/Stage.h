// Stage helpers: how a game's manager starts and how its win ends, the same in every game.
//
// What it is for: every game's manager publishes itself for its actors to find, opens the
// scene with the app's cut-out transition, and ends with the win: confetti, the win tune, the
// mascot's cheer, then one of three ways out:
//   - StageExit::NextStage: on to the next stage of the same game, by scene name;
//   - StageExit::BackToSelectMenu: back to "Menu", through the advert timer (an advert first
//     when one is due): the end of a game;
//   - StageExit::ReturnToMenu: back to "Menu" without an advert (what the back key does).
// Every call here holds the app-manager check, so a scene opened on a bare engine (a test,
// a tool) runs without one.
//
// How a game uses it:
//     void WhackManager::OnCreate() { PublishManager(instance, *this); }
//     void WhackManager::OnStart() { StartStage(); ... }
//     // the win, as a routine of the manager:
//     StartRoutine(PlayWin({.lead = 1.0, .confetti = confetti, .sound = win,
//                           .exit = StageExit::BackToSelectMenu}));
// A win with more to do between the steps (a log line, a spawner to stop) calls the pieces:
//     CelebrateWin({.confetti = confetti, .sound = win, .cheer = [this] { ... }});
//     co_await Wait{kWinHoldSeconds};
//     LeaveStage(StageExit::BackToSelectMenu);
#pragma once

#include <functional>
#include <string>

#include "Assets.h"
#include "Handle.h"
#include "Object.h"
#include "Routine.h"

namespace farm {

// How long the win shows before the stage is left, unless a game says otherwise.
inline constexpr double kWinHoldSeconds = 3;

enum class StageExit { NextStage, BackToSelectMenu, ReturnToMenu };

struct StageWin {
    double lead = 0;                // a pause before the celebration (the last whack settles)
    Handle<Object> confetti{};      // switched on; may be none
    AudioClip sound{};              // the win tune; may be none
    std::function<void()> cheer{};  // the mascot's part; may be none
    double hold = kWinHoldSeconds;
    StageExit exit = StageExit::BackToSelectMenu;
    std::string next{};  // the scene for StageExit::NextStage
};

// The first manager of its kind made is the one its actors find (a copy made later, by a
// reload within the frame, does not take over).
template <class T>
void PublishManager(Handle<T>& instance, T& manager) {
    if (!instance) instance = &manager;
}

// At the manager's start: the cut-out transition opens the scene.
void StartStage();

// Confetti on, the mascot's cheer, the tune, in that order.
void CelebrateWin(const StageWin& win);
void LeaveStage(StageExit exit, const std::string& next = {});
// The whole win: the lead, the celebration, the hold, the way out.
Routine PlayWin(StageWin win);

}  // namespace farm
