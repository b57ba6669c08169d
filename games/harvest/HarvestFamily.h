// The harvest family: the tuber field "MiniGame2" and, after its win, the fruit washing
// "MiniGame2-2".
#pragma once

#include "Scene.h"

namespace farm {

// Adds the family's scenes to the build list, with their bots.
void AddHarvestFamily(SceneList& list);

}  // namespace farm
