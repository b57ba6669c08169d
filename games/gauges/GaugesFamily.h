// The timing gauges: the fruit gauge "MiniGame3-2" and the cow gauge "MiniGame7-2", stages of
// their own without a win, which share one bar, one step and one idle hint.
#pragma once

#include "GaugesNames.h"
#include "Scene.h"

namespace farm {

// The gauges have no win: the tour plays each this long and leaves by the back key.
inline constexpr double kGaugeVisitSeconds = 20;

// Adds both gauge scenes to the build list, with their bots and invariants.
void AddGaugesFamily(SceneList& list);

}  // namespace farm
