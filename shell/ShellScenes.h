// The shell's two scenes, first in every build list: the title (build index 0) and the level
// select "Menu" (build index 1). Their names are written here once.
#pragma once

#include "Scene.h"

namespace farm {

inline constexpr const char* kTitleScene = "Title";
inline constexpr const char* kMenuScene = "Menu";

// Adds the title and the menu, with their bots; call it before any game family.
void AddShellScenes(SceneList& list);

}  // namespace farm
