// PlantedWorm: the worm among the plants. Pulled more than two units in any direction it
// wriggles out and the mascot is sad; it goes back into the ground and can be pulled again.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "Pointer.h"

namespace farm {

class PlantedWorm : public ComponentOf<PlantedWorm> {
public:
    Handle<Animator> animator;
    AudioClip wrongSound;

    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

private:
    bool HasPicture() const;
    Routine SadAfterAWhile();

    PullGesture _pull{2, PullDirection::Any};  // more than two units, any way
};

}  // namespace farm
