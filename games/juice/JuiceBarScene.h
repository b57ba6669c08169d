// The juice bar scene "MiniGame8": three dispensers on the counter (their order drawn when the
// game starts), the empty glass on its coaster in front, the rabbit customer with its order
// bubble on the left, the serving display that carries a right glass to the rabbit, the two
// hint hands and the confetti.
#pragma once

#include "Scene.h"
#include "Vec2.h"

namespace farm {

// Where things stand, for the scene, its bot and its tests.
struct JuiceBarLayout {
    static constexpr float kDispenserY = 1.9f;
    static constexpr float kDispenserX[] = {-2.6f, 1.1f, 4.8f};
    static constexpr Vec2 kGlassHome{-2.0f, -4.2f};
    static constexpr int kGlassLayer = 8;  // the glass places: what the drop looks for
};

void BuildJuiceBarScene(Scene& scene);

}  // namespace farm
