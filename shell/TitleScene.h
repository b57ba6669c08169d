// The title scene (build index 0): the farm, the rabbit, a big start button, the scene's own
// transition overlay and the app manager's object.
#pragma once

#include "Scene.h"

namespace farm {

void BuildTitle(Scene& scene);

}  // namespace farm
