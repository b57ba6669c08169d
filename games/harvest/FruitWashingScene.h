// The fruit-washing scene, "MiniGame2-2": the rabbit bringing dirty fruit, the tap, the cart
// with its water, and the confetti.
#pragma once

#include "Scene.h"

namespace farm {

void BuildFruitWashingScene(Scene& scene);

}  // namespace farm
