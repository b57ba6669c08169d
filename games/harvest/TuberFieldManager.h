// TuberFieldManager: the tuber harvest. It shows an order in the bubble, plants the ordered tuber,
// the worm and two other kinds in random spots, fills the basket with right tubers, shows
// the hint on the ordered tuber after a while without input, and after three full baskets
// celebrates a moment (confetti, the win tune, the full basket in sight) and moves on to the
// washing stage.
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"
#include "IdleWatch.h"
#include "RabbitManager.h"

namespace farm {

class PlantedTuber;

class TuberFieldManager : public ComponentOf<TuberFieldManager> {
public:
    static inline Handle<TuberFieldManager> instance;

    Handle<Object> orderPoint;
    std::vector<Handle<Object>> basketSlots;
    std::vector<Handle<Object>> plantingSpots;
    std::vector<Handle<Object>> tuberKinds;  // one template per tuber kind
    Handle<Object> worm;                     // the worm template
    Handle<Object> bubble;
    Handle<RabbitManager> mascot;
    Handle<Object> confetti;
    AudioClip rightSound, wrongSound, win;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    const OperationTable& Operations() const override;

    void Spawn();
    void HarvestToBasket(const Sprite& tuberPicture);
    void MakeMascotSad();
    void Win();

    const Sprite& currentOrder() const { return _currentOrder; }
    void SetCurrentOrder(const Sprite& order);
    int round() const { return _round; }

private:
    void WatchIdle();
    void HoldTheFieldStill(bool still);
    std::vector<Handle<Object>> PickPlants(const Handle<Object>& ordered);
    void ShuffleBySort(std::vector<Handle<Object>>& plants);
    PlantedTuber* OrderedTuber() const;
    void DelayedMenu();

    int _round = 1;
    IdleWatch _idle;
    bool _isGameOver = false;
    std::vector<Handle<PlantedTuber>> _plantedTubers;
    Sprite _currentOrder;
    bool _fieldStill = false;
};

}  // namespace farm
