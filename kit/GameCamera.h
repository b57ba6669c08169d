// The camera of a game scene: one builder, one CameraHandler.
//
// What it is for: every game scene needs the main camera framing the design view's height
// (kDesignHeight, 10.8 units) on every screen, wider screens seeing more at the sides. The
// shell's BuildMainCamera already carries the CameraHandler; games used to add a second one
// on top, which did nothing but confuse whoever read CameraHandler::Instance.
//
// How a game uses it: the first line of its scene builder,
//     BuildGameCamera(scene);              // centred on the world's origin
//     BuildGameCamera(scene, {-1, 0});     // centred on the play area
#pragma once

#include "Scene.h"
#include "Vec2.h"

namespace farm {

Object& BuildGameCamera(Scene& scene, Vec2 centre = {});

}  // namespace farm
