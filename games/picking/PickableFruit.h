// PickableFruit: a fruit on the plant, on every fruit template. Held, it wobbles; dragged
// more than 2 units from where it was pressed, in any direction, it comes off and flies to the
// finger's point of that moment, where the manager judges it and it disappears. It also
// carries the idle hint: the glove takes it by the stalk and drags a picture of it into the
// basket, as a picking finger would.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "HintHand.h"
#include "Pointer.h"
#include "Vec2.h"

namespace farm {

class PickableFruit : public ComponentOf<PickableFruit> {
public:
    static constexpr float kPickDistance = 2;  // world units from the press, any direction
    static constexpr float kFlightSpeed = 10;  // world units per second
    static constexpr float kHintSpeed = 2;     // the glove's, world units per second

    Handle<Animator> animator;
    Handle<Object> hint;      // the hint glove's template
    Handle<Object> hintGoal;  // where the glove drags the fruit: the basket's opening
    AudioClip grab;           // taking hold of it: its leaves rustle
    AudioClip pick;           // the fruit coming off its stalk
    bool isDragging = false;
    bool isHarvesting = false;
    bool isShowingHint = false;

    void OnStart() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnDestroy() override;
    const OperationTable& Operations() const override;

    void GiveHint(bool show);
    void Destroy();

    // The fruit's picture, empty once it is picked.
    Sprite Picture() const;
    Object* shownHint() const { return _hintHand.current(); }

private:
    void Fly();

    PullGesture _pull{kPickDistance, PullDirection::Any};  // from the pointer at the press
    int _finger = -1;                                      // the finger that took the fruit
    Vec2 _harvestPoint;
    HintHand _hintHand;
};

}  // namespace farm
