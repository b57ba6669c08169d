// Roasting orders, the roasting family: one scene, "MiniGame10".
#pragma once

#include "RoastingNames.h"
#include "Scene.h"

namespace farm {

// Adds the family's scene to the build list, with its bot and invariants.
void AddRoastingFamily(SceneList& list);

}  // namespace farm
