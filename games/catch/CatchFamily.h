// The catch family: one scene, "CatchTheFruit".
#pragma once

#include "Scene.h"

namespace farm {

// Adds the family's scenes to the build list, with their bots and invariants.
void AddCatchFamily(SceneList& list);

}  // namespace farm
