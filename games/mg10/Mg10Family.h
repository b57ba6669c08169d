// Roasting orders, the mg10 family: one scene, "MiniGame10".
#pragma once

#include "RoastingNames.h"
#include "Scene.h"

namespace farm {

// Adds the family's scene to the build list, with its bot and invariants.
void AddMg10Family(SceneList& list);

}  // namespace farm
