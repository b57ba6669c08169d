// The hay-cart run "MiniGame5-2": a dirt road of three lanes through the meadow to a barn, with
// groups of bales and stones laid out anew every run, a cow, the rabbit pulling its cart of three
// bale slots, the nine order icons that travel with the camera, and the confetti of the win.
#pragma once

#include "Scene.h"

namespace farm {

void BuildHayCartScene(Scene& scene);

}  // namespace farm
