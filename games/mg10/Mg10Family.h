// Roasting orders, the mg10 family: one scene, "MiniGame10".
#pragma once

#include "Scene.h"

namespace farm {

inline constexpr const char* kMiniGame10 = "MiniGame10";

// Adds the family's scene to the build list, with its bot and invariants.
void AddMg10Family(SceneList& list);

}  // namespace farm
