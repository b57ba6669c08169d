// Cow feeding, the mg7 family: "MiniGame7". (Its timing gauge, "MiniGame7-2", is a stage of
// the fruit-picking family's gauges.)
#pragma once

#include "Scene.h"

namespace farm {

inline constexpr const char* kMiniGame7 = "MiniGame7";

// Adds the family's scenes to the build list, with their bots and invariants.
void AddMg7Family(SceneList& list);

}  // namespace farm
