// The camera of the tuber and washing scenes.
#pragma once

#include "Object.h"
#include "Scene.h"

namespace farm {

// The design view is 10.8 units tall; wider screens see more of the background at the sides.
constexpr float kViewHeight = 10.8f;

// The scene's main camera, framing the design view's height on every screen.
Object& BuildCamera(Scene& scene);

}  // namespace farm
