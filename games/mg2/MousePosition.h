// The pointer's position in the world, x and y only, as the washing and harvest actors read it.
#pragma once

#include "Engine.h"
#include "Vec2.h"

namespace farm {

inline Vec2 GetMousePos() {
    return engine().ScreenToWorld(engine().input().PrimaryPosition());
}

}  // namespace farm
