// The juice family: the juice bar "MiniGame8" (won by six served orders) and the note stage
// "MiniGame8-2" (reached from the menu, no win: the tour visits it and leaves by the back key).
#pragma once

#include "JuiceNames.h"
#include "Scene.h"

namespace farm {

// How long the tour lets the note stage's bot play before it leaves by the back key.
inline constexpr double kNoteStageVisitSeconds = 20;

// Adds the family's scenes to the build list, with their bots and invariants.
void AddJuiceFamily(SceneList& list);

}  // namespace farm
