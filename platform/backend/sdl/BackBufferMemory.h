// BackBufferMemory: what the window's back buffer holds when a frame begins, and how a frame
// reaches the screen, found once for the window's context. In order of preference:
//   - the driver tells each buffer's age (EGL_EXT_buffer_age, GLX_EXT_buffer_age);
//   - the surface keeps its pixels by contract: an EGL surface whose swap preserves them
//     (EGL_BUFFER_PRESERVED, which we ask for where the config allows it) or one with a
//     single buffer (SDL's offscreen driver draws into a pbuffer);
//   - GLX with MESA_copy_sub_buffer (software drivers): the back buffer is never swapped, so it
//     keeps the last frame, and only the rectangles a frame redrew are copied to the window;
//   - EGL on X11 with a software driver: the same, the rectangles read back and put on the
//     window by hand (X11WindowPut), rather than a preserved swap that sends the whole window;
//   - none of these: the pixels are unknown (age 0) and frames are swapped whole.
#pragma once

#include <memory>
#include <vector>

#include "DamageTracker.h"
#include "X11WindowPut.h"

struct SDL_Window;

namespace farm {

class BackBufferMemory {
public:
    enum class Kind { Unknown, EglAge, GlxAge, EglPreserved, SingleBuffer, GlxCopySubBuffer, X11Put };

    // With the window's context current.
    explicit BackBufferMemory(SDL_Window* window);
    ~BackBufferMemory();

    Kind kind() const { return _kind; }
    // Frames since the back buffer was last drawn (1: it holds the last frame); 0 when unknown.
    int Age() const;
    // The window's drawable changed size (not called for its first size), before the frame
    // drawn at the new size. A back buffer that is never swapped is never told: the driver
    // learns of the new size at a swap, and until then a copy or a read at the new size would
    // run past the old buffer (for GLX, an X error that ends the program; for EGL, a picture
    // shifted and cropped for good). And SDL may report the new size before the X server has
    // made it (going fullscreen), when a swap still finds the old one. So frames are swapped
    // whole until one is swapped with the server's window at the size they are drawn at; the
    // pixels of the frame after each swap are unknown.
    void Resized();
    // Shows the frame just drawn, which redrew `region` of the back buffer.
    void Present(const Damage& region, int width, int height);

private:
    void FindForEgl();
    void FindForGlx();
    void SwapWhileSettling(int width, int height);

    SDL_Window* _window;
    Kind _kind = Kind::Unknown;
    std::unique_ptr<X11WindowPut> _put;
    bool _resized = false;   // the next frame's back buffer is new
    bool _settling = false;  // swapped whole until the server's window has the drawn size
};

}  // namespace farm
