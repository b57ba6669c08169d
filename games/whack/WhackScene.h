// The whack-a-rabbit scene "MiniGame9": a meadow with seven holes in two staggered rows, the
// three bunny templates, the progress bar and the confetti.
#pragma once

#include "Scene.h"

namespace farm {

void BuildWhackScene(Scene& scene);

}  // namespace farm
