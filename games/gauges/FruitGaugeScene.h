// The fruit gauge scene "MiniGame3-2": the garden, a big tomato friend that answers each tap,
// and the gauge with its band low on the screen. A tap anywhere stops the gauge.
#pragma once

#include "Scene.h"

namespace farm {

void BuildFruitGaugeScene(Scene& scene);

}  // namespace farm
