// The catch-the-fruit scene: an orchard with the rabbit on the ground holding a basket over
// its head, fruit appearing in pairs under the sky, the score bar and the board of the last
// three catches.
#pragma once

#include "Scene.h"

namespace farm {

void BuildCatchScene(Scene& scene);

}  // namespace farm
