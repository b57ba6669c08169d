// The flour mill and the bread stage, the mg6 family: "MiniGame6" (the mill, from the menu)
// and "MiniGame6-2" (the bread, opened by the mill's win).
#pragma once

#include "MillNames.h"
#include "Scene.h"

namespace farm {

// Adds the family's two scenes to the build list, with their bots and invariants.
void AddMg6Family(SceneList& list);

}  // namespace farm
