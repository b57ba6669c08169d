// The bread baking scene, "MiniGame6-2".
#pragma once

#include "Scene.h"

namespace farm {

void BuildBreadBakingScene(Scene& scene);

}  // namespace farm
