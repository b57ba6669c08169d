// The cow gauge scene "MiniGame7-2": the pasture, a cow that moos at each tap, and the gauge low
// on the screen, without a band: it only reports how far it got.
#pragma once

#include "Scene.h"

namespace farm {

void BuildCowGaugeScene(Scene& scene);

}  // namespace farm
