// The full-screen transition overlay shared by the app manager and the title's own overlay: a
// cover (CutoutMask) under a rabbit-head iris (UiMask). "CutIn" closes the iris, with a short
// hold on the rabbit's head before it shuts; "CutOut" pops it open again; "Open" is the
// resting state.
#pragma once

#include <string>

#include "Animator.h"
#include "Scene.h"

namespace farm {

struct TransitionOverlayOptions {
    int sortingOrder = 1000;
    float closeSeconds = 0.8f;  // "CutIn", from open to shut
    // Path, from the animated object, of an element that appears once the iris is shut; "" for none.
    std::string shownWhenClosed;
};

// Builds the overlay's canvas under `root` and gives `animator` (on `root`) its states.
Object& BuildTransitionOverlay(Scene& scene, Object& root, Animator& animator,
                               const TransitionOverlayOptions& options);

}  // namespace farm
