// The flour mill and the bread stage, the mg6 family: "MiniGame6" (the mill, from the menu)
// and "MiniGame6-2" (the bread, opened by the mill's win).
#pragma once

#include "Scene.h"

namespace farm {

inline constexpr const char* kMiniGame6 = "MiniGame6";
inline constexpr const char* kMiniGame6S2 = "MiniGame6-2";

// Adds the family's two scenes to the build list, with their bots and invariants.
void AddMg6Family(SceneList& list);

}  // namespace farm
