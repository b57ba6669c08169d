// The hay family: the hay lanes "MiniGame5", then the hay-cart run "MiniGame5-2".
#pragma once

#include "HayNames.h"
#include "Scene.h"

namespace farm {

// Adds the family's scenes to the build list, with their bots and invariants.
void AddHayFamily(SceneList& list);

}  // namespace farm
