// Camera: the orthographic camera of a scene. orthographicSize is half the visible height in
// world units; the width follows the screen's aspect ratio.
#pragma once

#include "Color.h"
#include "Component.h"
#include "Vec2.h"

namespace farm {

class Camera : public ComponentOf<Camera> {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0xbfe8ff);

    float aspect() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
};

}  // namespace farm
