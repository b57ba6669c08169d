// The level-select scene "Menu" (build index 1): a picture button for every game that is in the
// build, the menu rabbit, the fruit trees, and the grown-ups' gated button to the makers' page.
#pragma once

#include <string>
#include <vector>

#include "Scene.h"

namespace farm {

// The first-stage games that have a menu button, in the menu's order, keeping those in `scenes`.
std::vector<std::string> MenuGames(const SceneList& scenes);

void BuildMenu(Scene& scene);

}  // namespace farm
