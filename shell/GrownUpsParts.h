// The menu's grown-ups' corner: the padlock (ParentalGate) in the bottom right corner, the sum
// card it opens (GrownUpsCard) with its digit pad, the parents' card behind the sum
// (ParentsCard), and the sleeping farm's dimmed screen (SleepingFarm), which lies over the menu
// but under the padlock.
#pragma once

#include "Scene.h"

namespace farm {

// `rabbit` is the menu rabbit: its "OpenIG" opens the makers' page, and it sleeps on the
// sleeping farm (SleepingFarm's states and a child "SleepZ", its dream bubble).
void BuildGrownUpsParts(Scene& scene, Object& rabbit);

}  // namespace farm
