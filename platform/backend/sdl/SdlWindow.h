// SdlWindow: the desktop window with its OpenGL ES 2 context (8 stencil bits, vsync asked for).
//
// On a high-DPI screen the window's size (in points, where the mouse is reported) differs
// from its drawable size (in pixels, where we draw); pointer positions are scaled across.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "Vec2.h"

namespace farm {

class SdlWindow {
public:
    struct Settings {
        int width = 1280, height = 720;
        bool fullscreen = false;
        std::string title = "Farm";
    };

    // Null, with the reason in `error`, when there is no display or no OpenGL ES 2.
    static std::unique_ptr<SdlWindow> Open(const Settings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    struct PixelSize {
        int width = 0, height = 0;
        bool operator==(const PixelSize&) const = default;
    };
    PixelSize drawableSize() const;
    // A point in window coordinates (mouse events) in drawable pixels.
    Vec2 WindowToDrawable(float x, float y) const;
    // A touch's normalized window position in drawable pixels.
    Vec2 NormalizedToDrawable(float x, float y) const;

    // Fullscreen on the window's display. Where SDL's way would only say so (X11 with no window
    // manager: SDL reports the screen's size while the window keeps its own), the window is made
    // borderless and the screen's size by hand, and put back the same way.
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!_fullscreen); }
    bool fullscreen() const { return _fullscreen; }
    void Swap() { SDL_GL_SwapWindow(_window); }
    SDL_Window* handle() const { return _window; }
    bool vsync() const { return _vsync; }
    Uint32 id() const { return SDL_GetWindowID(_window); }

private:
    SdlWindow() = default;
    bool Init(const Settings& settings, std::string& error);

    bool _videoUp = false;
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _vsync = false;
    int _windowedWidth = 0, _windowedHeight = 0;  // to go back to from fullscreen
    int _windowedX = 0, _windowedY = 0;
    bool _fullscreen = false;
    bool _fullscreenByHand = false;
};

}  // namespace farm
