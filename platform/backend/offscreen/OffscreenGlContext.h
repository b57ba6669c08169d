// OffscreenGlContext: an OpenGL ES 2 context that draws into a framebuffer in memory, for
// screenshots and renderer tests on machines with no display. It uses Mesa's surfaceless EGL
// platform, so no X server is needed; the framebuffer has the 8 stencil bits masks need.
#pragma once

#include <memory>
#include <string>

#include "Image.h"

namespace farm {

class OffscreenGlContext {
public:
    // Null, with the reason in `error`, when no such context can be made here.
    static std::unique_ptr<OffscreenGlContext> Create(int width, int height, std::string& error);
    ~OffscreenGlContext();
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Makes this context current and its framebuffer the drawing target.
    void Bind();
    // What was drawn, rows top to bottom as in a PNG.
    Image ReadPixels();

private:
    OffscreenGlContext(int width, int height) : width_(width), height_(height) {}
    bool InitDisplay(std::string& error);
    bool InitFramebuffer(std::string& error);

    int width_, height_;
    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned framebuffer_ = 0, colorTexture_ = 0, stencilBuffer_ = 0;
};

}  // namespace farm
