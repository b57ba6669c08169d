/*
 * Runs the catch round: starting it turns on the spawner and the drain loop, and fruit leaving the
 * trigger raises the score. Until the win, every frame copies the score to the slider and compares
 * it with the goal. Gameover is the shared switch: once the win routine sets it, the frame work
 * and the drain loop stop, while that routine celebrates, waits and leaves the stage.
 */
#include "CatchTheFruit.h"

#include "CatchNames.h"
#include "Collider.h"
#include "Engine.h"
#include "Sfx.h"
#include "Spawner.h"
#include "Stage.h"

namespace farm {

void CatchTheFruit::OnCreate() {
    PublishManager(instance, *this);
}

void CatchTheFruit::OnStart() {
    StartStage();
    _point = 0;
    fruitIndex = 0;
    Gameover = false;
    if (Spawner* spawner = Spawner::instance.get()) spawner->Spawn(true);
    StartRoutine(ReducePointLoop());
}

void CatchTheFruit::Update() {
    if (Gameover) return;
    CheckAFK();
    // The cast keeps the fraction: 45 points give 0.45, where integer division would give 0 until
    // the goal.
    if (Slider* slider = _pointSlider.get()) slider->SetValue(static_cast<float>(_point) / kWinPoints);
    if (_point >= kWinPoints) StartRoutine(Win());
}

void CatchTheFruit::OnTriggerExit(Collider& other) {
    if (other.tag() == kFruitTag) Catch(other.object());
}

void CatchTheFruit::Catch(Object& fruit) {
    _point += kCatchPoints;
    if (fruitIndex < static_cast<int>(fruitSRs.size()))
        if (SpriteRenderer* slot = fruitSRs[fruitIndex].get())
            if (const auto* picture = fruit.GetComponent<SpriteRenderer>()) slot->sprite = picture->sprite;
    // Steps 0, 1, 2, 0, so a fourth catch replaces the first picture.
    fruitIndex = fruitIndex == 2 ? 0 : fruitIndex + 1;
    engine().Destroy(fruit);
    PlaySfx(benar);
    Cheer();
}

void CatchTheFruit::Cheer() {
    if (Animator* basket = cheer.get()) basket->Play(kBasketCheerState, 0);
    if (PlayerMovement* rabbit = _pm.get())
        if (RabbitManager* anim = rabbit->rabbitanim.get()) anim->PlayHappy();
}

void CatchTheFruit::ReducePoint() {
    // With 4 points or fewer nothing is taken, so the score cannot turn negative here.
    if (_point >= kDurianPoints) _point -= kDurianPoints;
}

Routine CatchTheFruit::ReducePointLoop() {
    while (!Gameover) {
        // The last drain takes 5 to 4, and 4 then stays.
        if (_point >= kDrainFloor) _point -= 1;
        co_await Wait{kDrainSeconds};
    }
}

void CatchTheFruit::CheckAFK() {
    PlayerMovement* rabbit = _pm.get();
    if (!rabbit) return;
    // A rabbit on the move is a child at play, even between two presses.
    _idle.Watch([rabbit] { rabbit->GiveHint(true); }, [rabbit] { rabbit->GiveHint(false); },
                rabbit->isMoving());
}

Routine CatchTheFruit::Win() {
    Gameover = true;
    if (Slider* slider = _pointSlider.get()) slider->object().SetActive(false);
    if (Spawner* spawner = Spawner::instance.get()) spawner->Spawn(false);
    if (PlayerMovement* rabbit = _pm.get()) rabbit->StopMovement();
    CelebrateWin({.confetti = confetti, .sound = win, .cheer = [] {
                      if (PlayerMovement* rabbit = PlayerMovement::instance.get())
                          if (RabbitManager* anim = rabbit->rabbitanim.get()) anim->PlayWin();
                  }});
    engine().Log(kWinStartLog);
    co_await Wait{kWinSeconds};
    engine().Log(kWinEndLog);
    LeaveStage(StageExit::BackToSelectMenu);
}

}  // namespace farm
