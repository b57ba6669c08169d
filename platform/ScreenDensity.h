// ScreenDensity: how many of the screen's pixels make one point, the unit the window system
// measures in (a CSS pixel in the browser, a window coordinate on the desktop). A point is
// about the same size to a finger on a phone, a tablet and a desktop screen, where a pixel is
// not, so a gesture's distance is best given in points. The app provides it as a service
// (Engine::Provide<ScreenDensity>); without one (headless runs, tests) a pixel is a point.
#pragma once

namespace farm {

struct ScreenDensity {
    float pixelsPerPoint = 1;
};

}  // namespace farm
