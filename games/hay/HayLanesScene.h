// The hay-lanes scene "MiniGame5": three stubble fields side by side, each with three lanes of
// loose hay, the rabbit with its pitchfork, the two hold-to-walk buttons, nine progress markers
// that travel with the camera, and the bales of the win.
#pragma once

#include "Scene.h"

namespace farm {

void BuildHayLanesScene(Scene& scene);

}  // namespace farm
