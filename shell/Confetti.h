// The confetti of a win: paper pieces that flutter down over the whole screen, looping, from
// the moment the object is switched on. Build it inactive and activate it at the win.
#pragma once

#include "Scene.h"
#include "Vec2.h"

namespace farm {

// `area` is the world-space size of the screen it rains over, centred on `centre`.
Object& BuildConfetti(Scene& scene, Vec2 centre, Vec2 area, int sortingOrder);

}  // namespace farm
