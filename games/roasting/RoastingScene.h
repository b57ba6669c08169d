// The roasting scene "MiniGame10": the rabbit with its order bubble, the grill with its smoke,
// the fan, the tray of raw skewers, the shelf of finished dishes and the closing picnic.
#pragma once

#include <string>
#include <vector>

#include "Scene.h"

namespace farm {

// The ingredient keys: each names the tray skewer's object and sprite (N) and, with "1", "2"
// and "mateng", its raw, half-done and done pictures on the grill.
const std::vector<std::string>& RoastingIngredients();

void BuildRoastingScene(Scene& scene);

}  // namespace farm
