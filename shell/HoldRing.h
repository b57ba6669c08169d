// HoldRing: the ring of dots that closes, clockwise from the top as a clock fills, while a
// button that wants a hold is held, and empties again when it is let go early. The home button
// (HoldButton, about a second) and the grown-ups' padlock (ParentalGate, three seconds) show
// the same ring, so "keep holding" reads the same everywhere.
#pragma once

#include <vector>

#include "Handle.h"
#include "Object.h"

namespace farm {

class Scene;

class HoldRing {
public:
    struct Shape {
        int dots = 12;
        float radius = 0.98f;  // canvas units, from the parent's origin to the dots' centres
        float dotSize = 0.3f;
    };

    // The dots, hidden, under `parent` and around its origin. Give it a parent that does not
    // squash under the finger, or the ring would shrink with the button.
    static HoldRing Build(Scene& scene, Object& parent, const Shape& shape);

    // Lights that share (0 to 1) of the dots, from the top; 1 lights them all.
    void Show(float fraction) const;
    int litDots() const;
    int dotCount() const { return static_cast<int>(_dots.size()); }

private:
    std::vector<Handle<Object>> _dots;
};

}  // namespace farm
