// Whack-a-rabbit, the whack family: one scene, "MiniGame9".
#pragma once

#include "Scene.h"
#include "WhackNames.h"

namespace farm {

// Adds the family's scenes to the build list, with their bots and invariants.
void AddWhackFamily(SceneList& list);

}  // namespace farm
