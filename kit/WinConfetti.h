// The confetti of a game's win, built once per scene and switched on by the win.
//
// What it is for: every game ends in the same rain of paper over the whole screen; the area
// (wider than any screen, the design view's height) and the order (over the game, under the
// transition) are the same everywhere, so a game says only where its view is centred.
//
// How a game uses it: in the scene builder,
//     manager.confetti = &BuildWinConfetti(scene);          // view centred on the origin
//     manager.confetti = &BuildWinConfetti(scene, {-1, 0}); // or on the game's view centre
// and hand it to the win (StageWin in Stage.h), which switches it on.
#pragma once

#include "Scene.h"
#include "Vec2.h"

namespace farm {

inline constexpr int kConfettiOrder = 50;

Object& BuildWinConfetti(Scene& scene, Vec2 viewCentre = {}, int sortingOrder = kConfettiOrder);

}  // namespace farm
