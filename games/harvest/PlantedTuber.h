// PlantedTuber: a planted tuber. Held, it wobbles; dragged more than a unit upwards, it
// comes out of the ground and, a moment later, goes to the basket (or, the wrong kind, makes
// the mascot sad). It also carries the idle hint marker that rises over it.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "HintHand.h"
#include "Pointer.h"

namespace farm {

class PlantedTuber : public ComponentOf<PlantedTuber> {
public:
    Handle<Object> hintMarker;  // the marker template
    AudioClip pullSound;
    Sprite orderPicture;  // this kind's order picture; its name equals the tuber picture's

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    const OperationTable& Operations() const override;

    void GiveHint(bool show);
    void Destroy();
    bool isDragging() const { return _pull.active(); }

private:
    // The tuber picture, on the third child; a tuber without one cannot be pulled.
    Sprite Picture() const;
    Routine ComeOut();

    PullGesture _pull{1, PullDirection::Up};  // more than a unit upwards
    Handle<Animator> _animator;
    HintHand _currHint;
    bool _isHarvesting = false;
};

}  // namespace farm
