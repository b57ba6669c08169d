// WaterTap: the tap. One press fills the cart with water; until then a tap hint
// appears on it 5 s after the stage starts, whatever the child is doing.
#pragma once

#include "Animator.h"
#include "Component.h"
#include "HintHand.h"
#include "IdleWatch.h"

namespace farm {

class WaterTap : public ComponentOf<WaterTap> {
public:
    Handle<Animator> water;
    Handle<Object> tapHint;  // template
    Handle<Object> hintPoint;
    bool isWaterFilled = false;

    void Update() override;
    void OnPointerDown() override;

private:
    void WatchIdle();

    // Counted whatever the input: the tap is the first thing to learn.
    IdleWatch _idle{{.held = HeldInput::Ignored}};
    HintHand _currHint;
};

}  // namespace farm
