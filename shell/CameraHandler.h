// CameraHandler: sizes a scene's orthographic camera so that a design extent (UnitsSize world
// units) is always fully visible along one screen axis, whatever the device's aspect ratio,
// and offers the visible area and its nine anchor points in world units. The framing is
// worked out when the camera's object is created and again, at once, whenever the screen
// changes shape (a window resized, a page made wider, a phone turned).
//
// With a design width as well, the axis is chosen by the screen: the whole design rectangle
// (designWidth x UnitsSize) stays in sight, its height kept on screens wider than it and its
// width on narrower ones (a 4:3 tablet, a window made tall), which then see more above and
// below.
#pragma once

#include "Camera.h"
#include "Color.h"
#include "Component.h"
#include "Vec3.h"

namespace farm {

enum class Constraint { Landscape = 0, Portrait = 1 };

class CameraHandler : public ComponentOf<CameraHandler> {
public:
    static inline Handle<CameraHandler> Instance;

    Color wireColor;
    float UnitsSize = 1;
    Constraint constraint = Constraint::Portrait;
    float designWidth = 0;  // with a value, the constraint follows the screen's aspect
    Handle<Camera> camera;

    void OnCreate() override;
    void OnScreenResized() override { ComputeResolution(); }

    float Width() const { return _width; }
    float Height() const { return _height; }
    Vec3 BottomLeft() const { return _bl; }
    Vec3 BottomCenter() const { return _bc; }
    Vec3 BottomRight() const { return _br; }
    Vec3 MiddleLeft() const { return _ml; }
    Vec3 MiddleCenter() const { return _mc; }
    Vec3 MiddleRight() const { return _mr; }
    Vec3 TopLeft() const { return _tl; }
    Vec3 TopCenter() const { return _tc; }
    Vec3 TopRight() const { return _tr; }

private:
    void ComputeResolution();

    float _width = 0, _height = 0;
    Vec3 _bl, _bc, _br, _ml, _mc, _mr, _tl, _tc, _tr;
};

}  // namespace farm
