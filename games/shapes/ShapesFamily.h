// Shape matching, the shapes family: one scene, "MatchShape".
#pragma once

#include "Scene.h"
#include "ShapesNames.h"

namespace farm {

// Adds the family's scenes to the build list, with their bots and invariants.
void AddShapesFamily(SceneList& list);

}  // namespace farm
