// MG2Manager: the tuber harvest. It shows an order in the bubble, plants the ordered tuber,
// the worm and two other kinds in random spots, fills the basket with right tubers, shows
// the hint on the ordered tuber after a while without input, and after three full baskets
// moves on to the washing stage.
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"
#include "IdleWatch.h"
#include "RabbitManager.h"

namespace farm {

class UmbiController;

class MG2Manager : public ComponentOf<MG2Manager> {
public:
    static inline Handle<MG2Manager> instance;

    Handle<Object> _orderPoint;
    std::vector<Handle<Object>> _basketPoints;
    std::vector<Handle<Object>> _umbiPoints;
    std::vector<Handle<Object>> _umbis;  // one template per tuber kind
    Handle<Object> _cacing;              // the worm template
    Handle<Object> _bubble;
    Handle<RabbitManager> _rm;
    AudioClip benar, salah;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    const OperationTable& Operations() const override;

    void Spawn();
    void HarvestToBasket(const Sprite& spriteUmbi);
    void animSad();
    void Win();

    const Sprite& currOrder() const { return _currOrder; }
    void SetCurrOrder(const Sprite& order);
    int round() const { return _round; }

private:
    void CheckAFK();
    void HoldTheFieldStill(bool still);
    std::vector<Handle<Object>> PickPlants(const Handle<Object>& ordered);
    void ShuffleBySort(std::vector<Handle<Object>>& plants);
    UmbiController* OrderedTuber() const;
    void DelayedMenu();

    int _round = 1;
    IdleWatch _idle;
    bool _isGameOver = false;
    std::vector<Handle<UmbiController>> _ub;
    Sprite _currOrder;
    bool _fieldStill = false;
};

}  // namespace farm
