// The flour mill scene, "MiniGame6".
#pragma once

#include "Scene.h"
#include "Vec2.h"

namespace farm {

void BuildFlourMillScene(Scene& scene);

// Where the handle turns, and how long its arm is (the knob's centre from the pivot).
inline constexpr Vec2 kMillHandlePivot{2.05f, 0.55f};
inline constexpr float kMillArmLength = 2.2f;

}  // namespace farm
