// PickingManager: the fruit picking. The order bubble shows a fruit in each of its slots; twelve
// fruits hang on the plants, at least one of each ordered kind among them. A picked fruit that
// an open order shows moves from the order into the basket; any other is lost and saddens the
// mascot. A full basket brings a new set of orders and fruits; the second full basket wins,
// and stays in view, full, through the confetti while the empty bubble goes.
// After a while without input the mascot dozes off and a fruit of the first open order is
// pointed at.
#pragma once

#include <string>
#include <vector>

#include "Assets.h"
#include "Component.h"
#include "IdleWatch.h"
#include "RabbitManager.h"

namespace farm {

class PickableFruit;

class PickingManager : public ComponentOf<PickingManager> {
public:
    static constexpr int kFruitsPerSet = 12;
    static constexpr int kRounds = 2;
    static inline Handle<PickingManager> instance;

    std::vector<Handle<Object>> orderPoints;   // the bubble's slots; an open order shows a picture
    std::vector<Handle<Object>> basketPoints;  // free while their picture is empty
    std::vector<Handle<Object>> fruitSpots;    // where the fruits hang; a fruit is the first child
    std::vector<Handle<Object>> fruitKinds;    // one template per fruit kind
    Handle<Object> confetti;
    Handle<Object> bubble;  // the order bubble, empty once the last order is filled
    Handle<RabbitManager> mascot;
    AudioClip win, rightSound, wrongSound;
    bool isShowingHint = false;
    bool isGameOver = false;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    const OperationTable& Operations() const override;

    void Spawn();
    void HarvestToBasket(const Sprite& picked);
    void Win();

    int round() const { return _round; }
    const std::vector<Handle<PickableFruit>>& fruits() const { return _fruits; }

private:
    void CheckIdle();
    void WrongPick(const std::string& why);
    Handle<Object> DrawKind();
    void ShuffleBySort(std::vector<Handle<Object>>& fruits);
    PickableFruit* FruitForFirstOpenOrder() const;
    void ShowHint();
    void HideHint();

    int _round = 1;
    IdleWatch _idle;  // the kit's 5 s without input; any touch takes the hint away
    std::vector<Handle<PickableFruit>> _fruits;
};

}  // namespace farm
