// The hay-forking family, mg5: the hay lanes "MiniGame5", then the hay-cart run "MiniGame5-2".
#pragma once

#include "HayNames.h"
#include "Scene.h"

namespace farm {

// Adds the family's scenes to the build list, with their bots and invariants.
void AddMg5Family(SceneList& list);

}  // namespace farm
