// The tuber family, mg2: the harvest "MiniGame2" and, after its win, the washing stage
// "MiniGame2-2".
#pragma once

#include "Scene.h"

namespace farm {

// Adds the family's scenes to the build list, with their bots.
void AddMg2Family(SceneList& list);

}  // namespace farm
