/*
 * Finds the camera on its own object, sets its orthographic size from the aspect ratio, then
 * derives the visible area and anchor points from that size and the camera's position.
 */
#include "CameraHandler.h"

namespace farm {

void CameraHandler::OnCreate() {
    camera = GetComponent<Camera>();
    Instance = this;
    ComputeResolution();
}

void CameraHandler::ComputeResolution() {
    Camera* cam = camera.get();
    if (!cam) return;
    const float aspect = cam->aspect();
    if (designWidth > 0 && UnitsSize > 0) {
        // Narrower than the design rectangle: keep its width, else its height.
        const bool narrower = aspect < designWidth / UnitsSize;
        // For a 16 by 9 design on a 4:3 screen, 16 / 1.333 * 0.5 = 6, so the view is 16 wide and
        // 12 high.
        cam->orthographicSize = narrower ? designWidth / aspect * 0.5f : UnitsSize * 0.5f;
    } else {
        cam->orthographicSize =
            constraint == Constraint::Landscape ? UnitsSize * (1 / aspect) * 0.5f : UnitsSize * 0.5f;
    }

    const float s = cam->orthographicSize;
    _height = 2 * s;
    _width = _height * aspect;
    const Vec3 p = cam->object().position();
    const float x = p.x, y = p.y, w = _width, h = _height;
    _bl = {x - w / 2, y - h / 2}, _bc = {x, y - h / 2}, _br = {x + w / 2, y - h / 2};
    _ml = {x - w / 2, y}, _mc = {x, y}, _mr = {x + w / 2, y};
    _tl = {x - w / 2, y + h / 2}, _tc = {x, y + h / 2}, _tr = {x + w / 2, y + h / 2};
}

}  // namespace farm
