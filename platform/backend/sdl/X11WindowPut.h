// X11WindowPut: shows a frame on an X11 window by reading the rectangles it redrew out of the
// GL back buffer and putting them on the window, in place of a swap.
//
// For EGL on X11 with Mesa's software driver, which tells neither the back buffer's age nor
// takes a swap with damage: there every swap sends the whole window to the X server (4 MB a
// frame at 1280x800; in a drag, a quarter of the game's CPU time went into writing it down the
// socket). The back buffer is then never swapped, so it keeps the last frame, and a frame sends
// only what it redrew: GLX_MESA_copy_sub_buffer done by hand.
//
// Only where reading pixels back is cheap (the pixels are in memory already): a GPU driver would
// stall on every read. X11's headers stay in the source; their macros clash with common names.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "DamageTracker.h"

struct SDL_Window;

namespace farm {

class X11WindowPut {
public:
    // Null unless `window` is an X11 window with a 24- or 32-bit true-colour visual and the
    // current GL context is Mesa's software renderer.
    static std::unique_ptr<X11WindowPut> ForWindow(SDL_Window* window);
    ~X11WindowPut();
    X11WindowPut(const X11WindowPut&) = delete;
    X11WindowPut& operator=(const X11WindowPut&) = delete;

    // Puts `region` of the back buffer (`width` x `height` pixels, rectangles counted from the
    // bottom left as in OpenGL) on the window.
    void Put(const Damage& region, int width, int height);

private:
    // The most pixels read back and put at once (a strip of the rectangle's rows).
    static constexpr int kStripPixels = 64 * 1024;

    X11WindowPut() = default;
    void PutRect(const PixelRect& rect, int height);
    void PutStrip(const PixelRect& strip, int height);

    void* _display = nullptr;  // Display*, SDL's own connection
    unsigned long _window = 0;
    void* _gc = nullptr;  // GC
    void* _visual = nullptr;
    int _depth = 0;
    int _redShift = 0, _greenShift = 0, _blueShift = 0;
    std::vector<uint8_t> _read;     // a strip's RGBA rows as GL reads them, bottom row first
    std::vector<uint32_t> _pixels;  // the strip's pixel values for the window, top row first
};

}  // namespace farm
