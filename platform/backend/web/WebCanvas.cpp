#include "WebCanvas.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace farm {

WebCanvas::WebCanvas(const char* selector, Callbacks callbacks)
    : _selector(selector), _callbacks(std::move(callbacks)) {
    emscripten_set_webglcontextlost_callback(_selector, this, false, OnLost);
    emscripten_set_webglcontextrestored_callback(_selector, this, false, OnRestored);
}

WebCanvas::~WebCanvas() {
    emscripten_set_webglcontextlost_callback(_selector, nullptr, false, nullptr);
    emscripten_set_webglcontextrestored_callback(_selector, nullptr, false, nullptr);
    if (_context > 0) emscripten_webgl_destroy_context(_context);
}

bool WebCanvas::CreateContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = true;
    attributes.antialias = false;  // sprites are smooth through their textures; this would only cost fill
    attributes.premultipliedAlpha = true;
    // Kept between frames, so a frame redraws only what changed (the renderer is told the
    // buffer's age is one) and one that changes nothing leaves the picture as it is; a copy of
    // our own would cost a canvas-sized buffer more, megabytes on a phone's dense screen.
    attributes.preserveDrawingBuffer = true;
    _context = emscripten_webgl_create_context(_selector, &attributes);
    if (_context <= 0 || emscripten_webgl_make_context_current(_context) != EMSCRIPTEN_RESULT_SUCCESS)
        return false;
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    return stencilBits > 0;
}

void WebCanvas::FollowPageSize() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(_selector, &cssWidth, &cssHeight);
    _pixelRatio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * _pixelRatio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * _pixelRatio)));
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    emscripten_set_canvas_element_size(_selector, _width, _height);
}

// Cancelling the loss (returning true) is what lets the browser give the context back later.
int WebCanvas::OnLost(int, const void*, void* self) {
    auto& me = *static_cast<WebCanvas*>(self);
    if (me._callbacks.lost) me._callbacks.lost();
    return true;
}

int WebCanvas::OnRestored(int, const void*, void* self) {
    auto& me = *static_cast<WebCanvas*>(self);
    emscripten_webgl_make_context_current(me._context);
    if (me._callbacks.restored) me._callbacks.restored();
    return true;
}

}  // namespace farm
