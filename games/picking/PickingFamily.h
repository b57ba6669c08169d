// Fruit picking: "MiniGame3".
#pragma once

#include "PickingNames.h"
#include "Scene.h"

namespace farm {

// Adds the family's scene to the build list, with its bot and invariants.
void AddPickingFamily(SceneList& list);

}  // namespace farm
