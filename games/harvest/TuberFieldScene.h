// The tuber harvest scene, "MiniGame2": the field with four planting spots, the tuber kinds
// and the worm, the order bubble, the basket and the mascot.
#pragma once

#include "Scene.h"

namespace farm {

void BuildTuberFieldScene(Scene& scene);

}  // namespace farm
