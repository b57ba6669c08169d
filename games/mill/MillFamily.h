// The flour mill and the bread stage, the mill family: "MiniGame6" (the mill, from the menu)
// and "MiniGame6-2" (the bread, opened by the mill's win).
#pragma once

#include "MillNames.h"
#include "Scene.h"

namespace farm {

// Adds the family's two scenes to the build list, with their bots and invariants.
void AddMillFamily(SceneList& list);

}  // namespace farm
