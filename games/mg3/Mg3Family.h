// Fruit picking and the timing gauges, the mg3 family: "MiniGame3", the fruit gauge
// "MiniGame3-2" and the cow gauge "MiniGame7-2" (numbered for the cow game, built here).
#pragma once

#include "GaugesNames.h"
#include "PickingNames.h"
#include "Scene.h"

namespace farm {

// The gauges have no win: the tour plays each this long and leaves by the back key.
inline constexpr double kGaugeVisitSeconds = 20;

// Adds the family's scenes to the build list, with their bots and invariants.
void AddMg3Family(SceneList& list);

}  // namespace farm
