/*
 * Runs the catch game from the first drop to the exit. OnStart resets the round, turns the dropper
 * on and starts the drain; fruit then arrives through OnTriggerExit, which leads to the points,
 * the basket's pictures and the cheer. Update shows the score and begins Win at kWinPoints.
 * gameOver is the shared switch: Win sets it, and both Update and DrainScore stop on it.
 */
#include "CatchManager.h"

#include "CatchNames.h"
#include "Collider.h"
#include "Engine.h"
#include "FruitDropper.h"
#include "Sfx.h"
#include "Stage.h"

namespace farm {

void CatchManager::OnCreate() {
    PublishManager(instance, *this);
}

void CatchManager::OnStart() {
    StartStage();
    _score = 0;
    nextSlot = 0;
    gameOver = false;
    if (FruitDropper* dropper = FruitDropper::instance.get()) dropper->Spawn(true);
    StartRoutine(DrainScore());
}

void CatchManager::Update() {
    if (gameOver) return;
    WatchIdle();
    // The cast keeps the fraction: 45 points give 0.45, where integer division would stay at 0
    // until the win.
    if (Slider* slider = scoreBar.get()) slider->SetValue(static_cast<float>(_score) / kWinPoints);
    if (_score >= kWinPoints) StartRoutine(Win());
}

void CatchManager::OnTriggerExit(Collider& other) {
    if (other.tag() == kFruitTag) Catch(other.object());
}

void CatchManager::Catch(Object& fruit) {
    _score += kCatchPoints;
    if (nextSlot < static_cast<int>(catchSlots.size()))
        if (SpriteRenderer* slot = catchSlots[nextSlot].get())
            if (const auto* picture = fruit.GetComponent<SpriteRenderer>()) slot->sprite = picture->sprite;
    // Slots are used in the order 0, 1, 2, 0, so a fourth catch replaces the oldest picture.
    nextSlot = nextSlot == 2 ? 0 : nextSlot + 1;
    engine().Destroy(fruit);
    PlaySfx(catchSound);
    Cheer();
}

void CatchManager::Cheer() {
    if (Animator* basket = cheer.get()) basket->Play(kBasketCheerState, 0);
    if (CatchingRabbit* rabbit = catchingRabbit.get())
        if (RabbitManager* anim = rabbit->mascot.get()) anim->PlayHappy();
}

void CatchManager::LosePoints() {
    // At 3 points a durian takes nothing, which keeps the score from going below 0.
    if (_score >= kDurianPoints) _score -= kDurianPoints;
}

Routine CatchManager::DrainScore() {
    while (!gameOver) {
        // The last drain takes 5 to 4, and the score then rests there until another catch.
        if (_score >= kDrainFloor) _score -= 1;
        co_await Wait{kDrainSeconds};
    }
}

void CatchManager::WatchIdle() {
    CatchingRabbit* rabbit = catchingRabbit.get();
    if (!rabbit) return;
    // A rabbit on the move is a child at play, even between two presses.
    _idle.Watch([rabbit] { rabbit->GiveHint(true); }, [rabbit] { rabbit->GiveHint(false); },
                rabbit->isMoving());
}

Routine CatchManager::Win() {
    gameOver = true;
    if (Slider* slider = scoreBar.get()) slider->object().SetActive(false);
    if (FruitDropper* dropper = FruitDropper::instance.get()) dropper->Spawn(false);
    if (CatchingRabbit* rabbit = catchingRabbit.get()) rabbit->StopMovement();
    CelebrateWin({.confetti = confetti, .sound = win, .cheer = [] {
                      if (CatchingRabbit* rabbit = CatchingRabbit::instance.get())
                          if (RabbitManager* anim = rabbit->mascot.get()) anim->PlayWin();
                  }});
    engine().Log(kWinStartLog);
    co_await Wait{kWinSeconds};
    engine().Log(kWinEndLog);
    LeaveStage(StageExit::BackToSelectMenu);
}

}  // namespace farm
