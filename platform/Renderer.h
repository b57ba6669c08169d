// Renderer: draws a DrawList. The OpenGL ES 2 / WebGL one lives in the backends;
// the headless runner has none unless it is asked for a screenshot.
#pragma once

#include "DrawList.h"

namespace farm {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(const DrawList& list) = 0;
};

}  // namespace farm
