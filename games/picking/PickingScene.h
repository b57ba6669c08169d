// The fruit-picking scene "MiniGame3": a vegetable patch of two staked plants with twelve
// hanging spots, four kinds of fruit, the mascot with its order bubble, the basket and the
// confetti.
#pragma once

#include "Scene.h"

namespace farm {

struct PickingSceneOptions {
    int slots = 3;  // orders per set, and as many basket slots (2 or 3)
};

void BuildPickingScene(Scene& scene);
void BuildPickingSceneWith(Scene& scene, const PickingSceneOptions& options);

}  // namespace farm
