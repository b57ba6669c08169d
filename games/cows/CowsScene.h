// The cow-feeding scene "MiniGame7": a pasture with three lanes one behind the other, the cow
// and bale templates, the rabbit at the bottom with its idle finger, the board of six
// progress slots at the top, and the confetti.
#pragma once

#include "Scene.h"

namespace farm {

void BuildCowsScene(Scene& scene);

}  // namespace farm
