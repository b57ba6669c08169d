// SceneCatalog: the build list of the app, in build order: the title at index 0, "Menu" at 1,
// then every game scene that exists.
#pragma once

#include "Scene.h"

namespace farm {

SceneList MakeSceneCatalog();

}  // namespace farm
