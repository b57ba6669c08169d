// The shape game's scene "MatchShape": a shape board on the meadow with three outlines, the
// loose pieces on the grass below, the rabbit between its basket and the cart it fills.
#pragma once

#include "Scene.h"

namespace farm {

void BuildShapesScene(Scene& scene);

}  // namespace farm
