// Cow feeding, the mg7 family: "MiniGame7". (Its timing gauge, "MiniGame7-2", is a stage of
// the fruit-picking family's gauges.)
#pragma once

#include "CowsNames.h"
#include "Scene.h"

namespace farm {

// Adds the family's scenes to the build list, with their bots and invariants.
void AddMg7Family(SceneList& list);

}  // namespace farm
