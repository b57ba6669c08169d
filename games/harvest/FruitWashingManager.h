// FruitWashingManager: the washing stage's fruit sequence. It hands the rabbit one dirty fruit after
// another, in list order, and when the last clean fruit is back it throws the confetti and
// leaves for the menu. While the stage is played, a child who stays idle sees the rabbit doze
// off, and any touch wakes it; with a fruit put down and the cart open, a glove carries it
// from the fruit onto the cart meanwhile (the carrying had no hint of its own).
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"
#include "HintHand.h"
#include "IdleWatch.h"

namespace farm {

class FruitWashingManager : public ComponentOf<FruitWashingManager> {
public:
    static inline Handle<FruitWashingManager> instance;

    bool gameOver = false;
    std::vector<Handle<Object>> fruits;  // fruit templates, in washing order
    Handle<Object> confetti;
    Handle<Object> fruitHold;  // the rabbit's fruit hold
    AudioClip win;
    int nextFruit = 0;
    Handle<Object> carryHint;  // template: a travelling glove, given its way when shown
    Handle<Object> cart;       // the cart (open while its collider is on) and its drop point
    Handle<Object> dropPoint;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Update() override;
    void OnDestroy() override { _carry.Hide(); }
    const OperationTable& Operations() const override;

    void BringNextFruit();
    void ChangeRound();
    void Win();
    // The rabbit has just put a fruit down: the child gets the full idle time with it.
    void RestartIdle() { _rabbitIdle.Restart(); }

private:
    void ShowCarry();
    Object* FruitPutDown() const;

    IdleWatch _rabbitIdle;
    HintHand _carry;
};

}  // namespace farm
