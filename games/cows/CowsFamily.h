// Cow feeding: "MiniGame7". (Its timing gauge, "MiniGame7-2", lives with the other gauge in
// games/gauges.)
#pragma once

#include "CowsNames.h"
#include "Scene.h"

namespace farm {

// Adds the family's scenes to the build list, with their bots and invariants.
void AddCowsFamily(SceneList& list);

}  // namespace farm
