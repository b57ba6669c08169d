// The fruit-picking scene "MiniGame3": a vegetable patch of two staked plants with twelve
// hanging spots, four kinds of fruit, the mascot with its order bubble, the basket and the
// confetti.
#pragma once

#include "Scene.h"

namespace farm {

struct MG3SceneOptions {
    int slots = 3;  // orders per set, and as many basket slots (2 or 3)
};

void BuildMiniGame3(Scene& scene);
void BuildMiniGame3With(Scene& scene, const MG3SceneOptions& options);

}  // namespace farm
