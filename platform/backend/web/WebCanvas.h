// WebCanvas: the page's canvas and its WebGL 1 context (with a stencil buffer, for masks).
//
// The canvas fills the page; its drawing buffer follows the page's size times the device
// pixel ratio, so art is sharp on a phone's dense screen. A lost context (the phone took
// the graphics memory back) is reported, and so is its return: whoever draws makes its GL
// objects again then.
#pragma once

#include <functional>

namespace farm {

class WebCanvas {
public:
    struct Callbacks {
        std::function<void()> lost, restored;
    };
    explicit WebCanvas(const char* selector, Callbacks callbacks);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Makes the context current; false when the browser has no WebGL (or none with a stencil).
    bool CreateContext();

    // Reads the page's size and resizes the drawing buffer when it changed.
    void FollowPageSize();
    int width() const { return _width; }  // drawing buffer, pixels
    int height() const { return _height; }
    double pixelRatio() const { return _pixelRatio; }
    // The page is at least as tall as it is wide (a phone held upright).
    bool portrait() const { return _height >= _width; }

private:
    static int OnLost(int type, const void* reserved, void* self);
    static int OnRestored(int type, const void* reserved, void* self);

    const char* _selector;
    Callbacks _callbacks;
    int _context = 0;
    int _width = 1, _height = 1;
    double _pixelRatio = 1;
};

}  // namespace farm
