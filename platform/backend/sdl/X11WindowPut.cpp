#include "X11WindowPut.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace farm {

namespace {

// The bit a colour channel's mask starts at, for an 8-bit channel; -1 for any other mask.
int ShiftOfByteMask(unsigned long mask) {
    // An empty mask has no lowest set bit: the count would equal the type's width, and shifting by
    // that is undefined.
    if (mask == 0) return -1;
    const int shift = std::countr_zero(mask);
    // 0xff0000 gives 16; a five-bit mask such as 0xf800 leaves 0x1f after the shift and gives -1.
    return (mask >> shift) == 0xff ? shift : -1;
}

bool SoftwareRenderer() {
    // Without a current context glGetString returns null, which counts as no software renderer.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

}  // namespace

std::unique_ptr<X11WindowPut> X11WindowPut::ForWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version the caller fills in and refuses the query without it.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    if (!SoftwareRenderer()) return nullptr;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes) || !attributes.visual)
        return nullptr;
    Visual* visual = attributes.visual;
    const int red = ShiftOfByteMask(visual->red_mask), green = ShiftOfByteMask(visual->green_mask),
              blue = ShiftOfByteMask(visual->blue_mask);
    if (visual->c_class != TrueColor || (attributes.depth != 24 && attributes.depth != 32) || red < 0 ||
        green < 0 || blue < 0)
        return nullptr;
    std::unique_ptr<X11WindowPut> put(new X11WindowPut);
    put->_display = display;
    put->_window = info.info.x11.window;
    put->_visual = visual;
    put->_depth = attributes.depth;
    put->_redShift = red, put->_greenShift = green, put->_blueShift = blue;
    put->_gc = XCreateGC(display, info.info.x11.window, 0, nullptr);
    if (!put->_gc) return nullptr;
    return put;
}

X11WindowPut::~X11WindowPut() {
    // Only the graphics context is ours to free. It is freed over SDL's connection, so this object
    // must go before SDL closes that.
    if (_gc) XFreeGC(static_cast<Display*>(_display), static_cast<GC>(_gc));
}

void X11WindowPut::Put(const Damage& region, int width, int height) {
    region.ForEachRect(width, height, [&](const PixelRect& rect) { PutRect(rect, height); });
    // Xlib queues requests; one flush after the last rectangle sends them without waiting for a
    // reply.
    XFlush(static_cast<Display*>(_display));
}

void X11WindowPut::PutRect(const PixelRect& rect, int height) {
    if (rect.width <= 0 || rect.height <= 0) return;
    // A strip of rows at a time, so a frame drawn whole is not held twice more beside the back
    // buffer (8 MB at 1280x800): the strips' buffers stay small whatever the window's size.
    const size_t width = static_cast<size_t>(rect.width);
    const int stripRows = std::max(1, std::min(rect.height, kStripPixels / rect.width));
    _read.resize(width * static_cast<size_t>(stripRows) * 4);
    _pixels.resize(width * static_cast<size_t>(stripRows));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (int first = 0; first < rect.height; first += stripRows) {
        const int rows = std::min(stripRows, rect.height - first);
        PutStrip({rect.x, rect.y + first, rect.width, rows}, height);
    }
}

void X11WindowPut::PutStrip(const PixelRect& strip, int height) {
    glReadPixels(strip.x, strip.y, strip.width, strip.height, GL_RGBA, GL_UNSIGNED_BYTE, _read.data());
    // GL's rows run bottom up, the window's top down. Alpha is left out: the window shows none.
    for (int row = 0; row < strip.height; ++row) {
        const uint8_t* from = &_read[static_cast<size_t>(strip.height - 1 - row) * strip.width * 4];
        uint32_t* to = &_pixels[static_cast<size_t>(row) * strip.width];
        for (int x = 0; x < strip.width; ++x, from += 4)
            to[x] = (uint32_t{from[0]} << _redShift) | (uint32_t{from[1]} << _greenShift) |
                    (uint32_t{from[2]} << _blueShift);
    }
    Display* display = static_cast<Display*>(_display);
    XImage* image =
        XCreateImage(display, static_cast<Visual*>(_visual), static_cast<unsigned>(_depth), ZPixmap, 0,
                     reinterpret_cast<char*>(_pixels.data()), static_cast<unsigned>(strip.width),
                     static_cast<unsigned>(strip.height), 32, strip.width * 4);
    if (!image) return;
    // The values are in this machine's byte order; Xlib turns them round if the server's differs.
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    if (image->bits_per_pixel == 32)
        XPutImage(display, _window, static_cast<GC>(_gc), image, 0, 0, strip.x,
                  height - strip.y - strip.height, static_cast<unsigned>(strip.width),
                  static_cast<unsigned>(strip.height));
    image->data = nullptr;  // ours, not Xlib's to free
    XDestroyImage(image);
}

}  // namespace farm
