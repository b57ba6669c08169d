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
    int width() const { return width_; }  // drawing buffer, pixels
    int height() const { return height_; }
    double pixelRatio() const { return pixelRatio_; }
    // The page is at least as tall as it is wide (a phone held upright).
    bool portrait() const { return height_ >= width_; }

private:
    static int OnLost(int type, const void* reserved, void* self);
    static int OnRestored(int type, const void* reserved, void* self);

    const char* selector_;
    Callbacks callbacks_;
    int context_ = 0;
    int width_ = 1, height_ = 1;
    double pixelRatio_ = 1;
};

}  // namespace farm
