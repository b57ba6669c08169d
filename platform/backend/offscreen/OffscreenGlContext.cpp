/*
 * Sets up an OpenGL ES 2 context without a window and reads back what is drawn in it. Create runs
 * the steps in a fixed order: display and context first, then the size check, which needs a
 * current context, then the framebuffer. Each step stores what it made in the object, so when a
 * later one fails the destructor frees the earlier ones. Bind must come before drawing whenever
 * another context may have become current; ReadPixels and the destructor call it themselves.
 */
#include "OffscreenGlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>

#include "GlLimits.h"

namespace farm {

namespace {

// The entry point belongs to an extension, so it is looked up at run time; without it, or without
// a surfaceless display, the default display is tried.
EGLDisplay SurfacelessDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) return display;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

// eglGetError also resets the error, so this must run before any other EGL call. The number is
// printed in decimal.
std::string EglError(const char* what) {
    return std::string(what) + " failed (EGL error " + std::to_string(eglGetError()) + ")";
}

}  // namespace

std::unique_ptr<OffscreenGlContext> OffscreenGlContext::Create(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "an offscreen picture needs a positive size";
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<OffscreenGlContext> context(new OffscreenGlContext(width, height));
    if (!context->InitDisplay(error)) return nullptr;
    // Asked of the context before its framebuffer takes any memory.
    if (error = CheckDrawableSize(width, height); !error.empty()) return nullptr;
    if (!context->InitFramebuffer(error)) return nullptr;
    return context;
}

bool OffscreenGlContext::InitDisplay(std::string& error) {
    EGLDisplay display = SurfacelessDisplay();
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        error = EglError("opening an EGL display");
        return false;
    }
    _display = display;
    // eglCreateContext makes a context for the API bound to the thread, so this comes first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = EglError("choosing OpenGL ES");
        return false;
    }
    // No surface is ever made, so any surface type will do (the default asks for windows).
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, 0,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // The call can succeed and still match nothing, hence the test of the count.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs == 0) {
        error = EglError("finding an OpenGL ES 2 configuration");
        return false;
    }
    // Without a version EGL would make an OpenGL ES 1 context.
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error = EglError("creating an OpenGL ES 2 context");
        return false;
    }
    // Stored before it is made current, since the destructor destroys only a context it finds
    // here.
    _context = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        error = EglError("making the context current without a surface");
        return false;
    }
    return true;
}

bool OffscreenGlContext::InitFramebuffer(std::string& error) {
    glGenTextures(1, &_colorTexture);
    glBindTexture(GL_TEXTURE_2D, _colorTexture);
    // Null data reserves the memory but leaves the pixels undefined until something is drawn or
    // cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and this texture has a single level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenRenderbuffers(1, &_stencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencilBuffer);
    // OpenGL ES 2 wants all attachments the same size, so this must match the colour texture.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _width, _height);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencilBuffer);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the offscreen framebuffer is incomplete (status " + std::to_string(status) + ")";
        return false;
    }
    return true;
}

OffscreenGlContext::~OffscreenGlContext() {
    if (_context) {
        // The deletions act on the current context, which may by now be another one. Names still
        // 0, after a Create that stopped early, are ignored.
        Bind();
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_stencilBuffer);
        glDeleteTextures(1, &_colorTexture);
        // A context that is still current would only be marked for destruction, so it is released
        // first.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }
    // The display is shared by every context of the process, so it stays initialised.
}

void OffscreenGlContext::Bind() {
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
    // Framebuffer names belong to a context, so this must follow eglMakeCurrent.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

Image OffscreenGlContext::ReadPixels() {
    Bind();
    Image image{_width, _height, std::vector<uint8_t>(static_cast<size_t>(_width) * _height * 4)};
    // Rows must be packed without gaps: an alignment of 8 would pad a row 3 pixels wide from 12
    // bytes to 16 and overrun the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL's rows come bottom-up.
    const size_t row = static_cast<size_t>(_width) * 4;
    // Swaps rows from both ends inwards; with a height of 5, rows 0 and 4 and rows 1 and 3 trade
    // places and row 2 stays.
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(image.pixels.begin() + y * row, image.pixels.begin() + (y + 1) * row,
                         image.pixels.begin() + (_height - 1 - y) * row);
    // The renderer blends premultiplied colour; a PNG holds straight alpha.
    image.premultiplied = true;
    // Does nothing unless the flag is set, so the line above must come first.
    image.Unpremultiply();
    return image;
}

}  // namespace farm
