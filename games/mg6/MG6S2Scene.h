// The bread baking scene, "MiniGame6-2".
#pragma once

#include "Scene.h"

namespace farm {

void BuildMiniGame6S2(Scene& scene);

}  // namespace farm
