// ShapeArrow: an arrow of the dough's shape panel, a button in the world. It gives way
// under the finger with a click and, let go over itself, calls its binding (the dough's Next
// or Prev).
#pragma once

#include "Assets.h"
#include "Component.h"
#include "Vec3.h"

namespace farm {

class ShapeArrow : public ComponentOf<ShapeArrow> {
public:
    Binding onClick;
    AudioClip click;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void CollectBindings(std::vector<Binding>& out) const override { out.push_back(onClick); }

private:
    Vec3 _restingScale;
    bool _held = false;
};

}  // namespace farm
