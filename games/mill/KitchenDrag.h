// How the bread stage's pieces (the ingredients, the mixer, the dough) follow the finger: the
// kit's FollowDrag, kept inside the kitchen's reach (x within 8, y within 4 of the centre) and
// on the plane z = 0; and the way back home, a fixed step of 1 unit a frame.
#pragma once

#include "Object.h"
#include "Pointer.h"
#include "Routine.h"

namespace farm {

inline constexpr float kKitchenReachX = 8, kKitchenReachY = 4;
inline constexpr float kKitchenBackStep = 1;  // units a frame

// Under the finger, within the reach.
void FollowClamped(const FollowDrag& drag, Object& thing);
// Puts the thing at a point of the plane z = 0.
void PlaceAt(Object& thing, Vec2 at);
// Back to `home` a step a frame: a routine of the thing's component.
Routine GoBackTo(Handle<Object> thing, Vec2 home);

}  // namespace farm
