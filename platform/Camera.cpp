/*
 * Converts between screen pixels, y growing downwards, and world units, y growing upwards, around
 * the camera object's position; the two conversions are inverses.
 */
#include "Camera.h"

#include "Engine.h"

namespace farm {

float Camera::aspect() const {
    const Engine& e = engine();
    return static_cast<float>(e.screenWidth()) / static_cast<float>(e.screenHeight());
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Engine& e = engine();
    const Vec2 centre = object().position().xy();
    const float h = orthographicSize * 2, w = h * aspect();
    // At size 5 on an 800 by 400 screen the view is 20 by 10 units, so (600, 100) lies (5, 2.5)
    // from the centre.
    return {centre.x + (screen.x / e.screenWidth() - 0.5f) * w, centre.y + (0.5f - screen.y / e.screenHeight()) * h};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const Engine& e = engine();
    const Vec2 centre = object().position().xy();
    const float h = orthographicSize * 2, w = h * aspect();
    return {((world.x - centre.x) / w + 0.5f) * e.screenWidth(), (0.5f - (world.y - centre.y) / h) * e.screenHeight()};
}

}  // namespace farm
