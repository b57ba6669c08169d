// MillStone: a stone lying on the mill. A tap knocks it away (with a puff and a knock); once
// every stone is gone the mill's handle unlocks.
#pragma once

#include "Assets.h"
#include "Component.h"

namespace farm {

class MillStone : public ComponentOf<MillStone> {
public:
    bool isRemoved = false;
    AudioClip knock;  // may be none

    void OnCreate() override { isRemoved = false; }
    void OnPointerDown() override;
};

}  // namespace farm
