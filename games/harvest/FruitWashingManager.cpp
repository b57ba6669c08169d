/*
 * Keeps the rabbit's hold supplied from the fruit list and ends the stage. The rounds do not
 * advance in Update: the rabbit's callbacks call ChangeRound for a returned fruit and Win once the
 * paws are empty. Update only watches for idleness, until gameOver stops it.
 */
#include "FruitWashingManager.h"

#include "CarryingRabbit.h"
#include "Collider.h"
#include "DirtyFruit.h"
#include "Engine.h"
#include "HarvestNames.h"
#include "Stage.h"

namespace farm {

void FruitWashingManager::OnStart() {
    StartStage();
    nextFruit = 0;
    gameOver = false;
    // The hold is filled before the rabbit sets off, so that it walks in with the fruit.
    BringNextFruit();
    if (CarryingRabbit* rabbit = CarryingRabbit::instance.get()) rabbit->PlayGoIn();
}

void FruitWashingManager::Update() {
    if (gameOver) return;
    CarryingRabbit* rabbit = CarryingRabbit::instance.get();
    if (!rabbit) return;
    _rabbitIdle.Watch(
        [this, rabbit] {
            rabbit->PlayStartSleep();
            ShowCarry();
        },
        [this, rabbit] {
            rabbit->PlaySleepWake();
            _carry.Hide();
        },
        rabbit->isBusy());
}

// A fruit the rabbit has let go of, still to be carried (its collider is on).
Object* FruitWashingManager::FruitPutDown() const {
    for (DirtyFruit* fruit : engine().FindAll<DirtyFruit>()) {
        Object& o = fruit->object();
        const Collider* body = o.GetComponent<Collider>();
        if (!o.parent() && body && body->enabled && !o.isDestroyed() && !fruit->isDragging()) return &o;
    }
    return nullptr;
}

void FruitWashingManager::ShowCarry() {
    const Collider* open = cart ? cart->GetComponent<Collider>() : nullptr;
    Object* fruit = FruitPutDown();
    // No hint appears until the water has filled and opened the cart, since carrying would lead
    // nowhere before that.
    if (!carryHint || !dropPoint || !open || !open->enabled || !fruit) return;
    if (Object* shown = _carry.Show(*carryHint, *fruit))
        if (auto* motion = shown->GetComponent<HintHandMotion>())
            motion->travel = dropPoint->position().xy() - fruit->position().xy();
}

const OperationTable& FruitWashingManager::Operations() const {
    static const OperationTable table = {Op(kNextFruitOp, &FruitWashingManager::BringNextFruit),
                                         Op(kChangeRoundOp, &FruitWashingManager::ChangeRound),
                                         Op(kWinOp, &FruitWashingManager::Win)};
    return table;
}

void FruitWashingManager::BringNextFruit() {
    if (nextFruit >= static_cast<int>(fruits.size()) || !fruitHold) return;
    engine().Instantiate(*fruits[nextFruit], fruitHold.get());
    ++nextFruit;
}

void FruitWashingManager::ChangeRound() {
    // The old fruit goes first, while it is still child 0 of the hold. With three fruits, OnStart
    // brings the first, two calls here bring the others, and the third call finds nextFruit at 3
    // and shows the confetti.
    if (Object* hold = fruitHold.get(); hold && hold->childCount() > 0) engine().Destroy(*hold->GetChild(0));
    if (nextFruit < static_cast<int>(fruits.size()))
        BringNextFruit();
    else if (confetti)
        confetti->SetActive(true);
}

void FruitWashingManager::Win() {
    gameOver = true;
    // With gameOver set, Update no longer reaches the waking callback, so a hint still showing
    // must be hidden here.
    _carry.Hide();
    // Looks the rabbit up when called rather than keeping a pointer to it for the routine.
    auto cheer = [] {
        if (CarryingRabbit* rabbit = CarryingRabbit::instance.get()) rabbit->PlayWin();
    };
    StartRoutine(
        PlayWin({.confetti = confetti, .sound = win, .cheer = cheer, .exit = StageExit::BackToSelectMenu}));
}

}  // namespace farm
