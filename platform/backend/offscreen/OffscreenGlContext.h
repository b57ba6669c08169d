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

    int width() const { return _width; }
    int height() const { return _height; }
    // Makes this context current and its framebuffer the drawing target.
    void Bind();
    // What was drawn, rows top to bottom as in a PNG.
    Image ReadPixels();

private:
    OffscreenGlContext(int width, int height) : _width(width), _height(height) {}
    bool InitDisplay(std::string& error);
    bool InitFramebuffer(std::string& error);

    int _width, _height;
    void* _display = nullptr;
    void* _context = nullptr;
    unsigned _framebuffer = 0, _colorTexture = 0, _stencilBuffer = 0;
};

}  // namespace farm
