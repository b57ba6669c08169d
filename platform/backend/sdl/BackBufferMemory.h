// BackBufferMemory: what the window's back buffer holds when a frame begins, and how a frame
// reaches the screen, found once for the window's context. In order of preference:
//   - the driver tells each buffer's age (EGL_EXT_buffer_age, GLX_EXT_buffer_age);
//   - the surface keeps its pixels by contract: an EGL surface whose swap preserves them
//     (EGL_BUFFER_PRESERVED, which we ask for where the config allows it) or one with a
//     single buffer (SDL's offscreen driver draws into a pbuffer);
//   - GLX with MESA_copy_sub_buffer (software drivers): the back buffer is never swapped, so it
//     keeps the last frame, and only the rectangles a frame redrew are copied to the window;
//   - none of these: the pixels are unknown (age 0) and frames are swapped whole.
#pragma once

#include <vector>

#include "DamageTracker.h"

struct SDL_Window;

namespace farm {

class BackBufferMemory {
public:
    enum class Kind { Unknown, EglAge, GlxAge, EglPreserved, SingleBuffer, GlxCopySubBuffer };

    // With the window's context current.
    explicit BackBufferMemory(SDL_Window* window);

    Kind kind() const { return _kind; }
    // Frames since the back buffer was last drawn (1: it holds the last frame); 0 when unknown.
    int Age() const;
    // Shows the frame just drawn, which redrew `region` of the back buffer.
    void Present(const Damage& region, int width, int height);

private:
    void FindForEgl();
    void FindForGlx();

    SDL_Window* _window;
    Kind _kind = Kind::Unknown;
};

}  // namespace farm
