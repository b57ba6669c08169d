// Confetti: a shower of little paper pieces over the whole screen, built inactive; a win
// switches it on.
#pragma once

#include "Object.h"
#include "Scene.h"

namespace farm {

Object& BuildConfetti(Scene& scene, int sortingOrder);

}  // namespace farm
