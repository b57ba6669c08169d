// FruitDropper: drops the fruit in pairs from high above the orchard and clears away fruit that
// falls out of the play area. Its object carries a trigger area that covers the play area.
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"

namespace farm {

class FruitDropper : public ComponentOf<FruitDropper> {
public:
    static inline Handle<FruitDropper> instance;

    // The play area the fruit falls in, and the band of heights it appears at.
    static constexpr float kLeft = -7, kRight = 5;
    static constexpr float kLowest = 4, kHighest = 4.5f;
    // The two fruits of a pair are never closer than this, so one finger cannot catch both.
    static constexpr float kPairGap = 4;

    float delay = 3;             // the pause between two pairs
    std::vector<Sprite> fruits;  // the pictures a fruit can take; one of them is "durian"
    Handle<Object> fruitTemplate;
    Handle<Object> fruitParent;

    void OnCreate() override;
    void OnTriggerExit(Collider& other) override;

    // Starts dropping pairs; false stops and removes every fruit still in the air.
    void Spawn(bool isActive);

private:
    Routine DropPairs();
    void DropFruit(float x);

    bool _isSpawning = false;
};

}  // namespace farm
