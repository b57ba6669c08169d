#include "SdlWindow.h"

#include "X11Server.h"

#include <algorithm>
#include <cstring>

#include "GlLimits.h"
#include "QuietSystemLibraries.h"
#include "SoftwareRasterThreads.h"

namespace farm {

std::unique_ptr<SdlWindow> SdlWindow::Open(const Settings& settings, std::string& error) {
    std::unique_ptr<SdlWindow> window(new SdlWindow);
    if (!window->Init(settings, error)) return nullptr;
    return window;
}

bool SdlWindow::Init(const Settings& settings, std::string& error) {
    auto fail = [&](const char* what) {
        error = std::string(what) + ": " + SDL_GetError();
        return false;
    };
    // SDL tries each kind of display in turn; one that is not there is said once, by us below,
    // not also by the Wayland client while SDL looks for it.
    QuietWayland(true);
    const bool videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    QuietWayland(false);
    if (!videoUp) return fail("no display");
    _videoUp = true;
    SoftwareRasterThreads::Limit(SDL_GetCPUCount(),
                                 SoftwareRasterThreads::LargestScreenPixels(settings.width, settings.height));
    // With no display SDL falls back on its offscreen driver and the game would run unseen,
    // at a full core, for ever. That driver is only for whoever asks for it by name (tests).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) &&
        !(asked && !std::strcmp(asked, driver))) {
        error =
            "no display to open a window on: start it in a desktop session (DISPLAY or WAYLAND_DISPLAY), "
            "or run it with --headless";
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Made fullscreen before it is first shown, so it never flashes up as a small window.
    if (settings.fullscreen) flags |= SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(settings.width, 1), std::max(settings.height, 1), flags);
    if (!_window) return fail("cannot open a window with OpenGL ES 2.0");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) return fail("no OpenGL ES 2.0 context");
    int stencilBits = 0;
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencilBits);
    if (stencilBits < 8) {
        error = "the OpenGL ES 2.0 context has no 8-bit stencil buffer";
        return false;
    }
    // A window the driver cannot draw whole is refused, with what it can draw.
    const PixelSize drawable = drawableSize();
    if (error = CheckDrawableSize(drawable.width, drawable.height); !error.empty()) {
        error = "no window: " + error;
        return false;
    }
    _vsync = SDL_GL_SetSwapInterval(1) == 0;
    if (settings.fullscreen) {
        SetFullscreen(true);
        SDL_ShowWindow(_window);
    }
    return true;
}

SdlWindow::~SdlWindow() {
    // Reverse order of creation: the context goes before its window, and the window before the
    // video subsystem.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    if (_videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindow::PixelSize SdlWindow::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
    return size;
}

Vec2 SdlWindow::WindowToDrawable(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    // A window without a size would mean dividing by zero, so the point comes back unscaled.
    if (ww <= 0 || wh <= 0) return {x, y};
    const PixelSize pixels = drawableSize();
    // In a window 1280 points wide with 2560 pixels, x = 100 becomes 200.
    return {x * pixels.width / ww, y * pixels.height / wh};
}

Vec2 SdlWindow::NormalizedToDrawable(float x, float y) const {
    const PixelSize pixels = drawableSize();
    return {x * pixels.width, y * pixels.height};
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (fullscreen == _fullscreen) return;
    _fullscreen = fullscreen;
    if (fullscreen) {
        SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
        SDL_GetWindowPosition(_window, &_windowedX, &_windowedY);
        const bool x11 = std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0;
        SDL_Rect screen{};
        _fullscreenByHand =
            x11 && !X11WindowManagerRuns(_window) &&
            SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(_window), 0), &screen) == 0;
        if (!_fullscreenByHand) {
            SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
            return;
        }
        SDL_SetWindowBordered(_window, SDL_FALSE);
        SDL_SetWindowPosition(_window, screen.x, screen.y);
        SDL_SetWindowSize(_window, screen.w, screen.h);
        return;
    }
    if (_fullscreenByHand) {
        SDL_SetWindowBordered(_window, SDL_TRUE);
        SDL_SetWindowPosition(_window, _windowedX, _windowedY);
    } else {
        SDL_SetWindowFullscreen(_window, 0);
    }
    // Without a window manager (or with some) the window keeps the screen's size on the way back.
    SDL_SetWindowSize(_window, _windowedWidth, _windowedHeight);
}

}  // namespace farm
