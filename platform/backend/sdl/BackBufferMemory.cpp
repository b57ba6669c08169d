#include "BackBufferMemory.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstring>

#include "X11Server.h"

namespace farm {

namespace {

// GLX is reached through SDL's loader, so the game does not link it where SDL runs on EGL.
using GlxGetCurrentDisplay = void* (*)();
using GlxGetCurrentDrawable = unsigned long (*)();
using GlxGetCurrentContext = void* (*)();
using GlxQueryContext = int (*)(void*, void*, int, int*);
using GlxQueryExtensionsString = const char* (*)(void*, int);
using GlxQueryDrawable = void (*)(void*, unsigned long, int, unsigned*);
using GlxCopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
constexpr int kGlxScreen = 0x800C;
constexpr int kGlxBackBufferAge = 0x20F4;

// Nothing checks that Function fits the named entry point; the caller must pair them correctly.
// The result is null when SDL cannot find the name.
template <typename Function>
Function GlxFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Matches whole words in a list separated by spaces. A plain strstr would also find the name
// inside a longer one, so both neighbours of a hit are checked and the search goes on from the
// next character. A null list has no extensions.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name))
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    return false;
}

// A window surface drawn straight to the front, or a pbuffer (whose swap does nothing, and
// which a config for pbuffers alone must be: SDL's offscreen driver).
bool SingleBuffered(EGLDisplay display, EGLSurface surface) {
    // A query that fails counts as not single-buffered, which leaves the later choices open.
    EGLint buffer = 0, id = 0, count = 0, types = 0;
    if (eglQuerySurface(display, surface, EGL_RENDER_BUFFER, &buffer) && buffer == EGL_SINGLE_BUFFER)
        return true;
    if (!eglQuerySurface(display, surface, EGL_CONFIG_ID, &id)) return false;
    // Given an id, EGL ignores other attributes and matches that one config, so this turns the
    // surface's id back into a handle.
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    EGLConfig config = nullptr;
    if (!eglChooseConfig(display, wanted, &config, 1, &count) || count != 1 ||
        !eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &types))
        return false;
    return (types & EGL_PBUFFER_BIT) && !(types & EGL_WINDOW_BIT);
}

}  // namespace

BackBufferMemory::BackBufferMemory(SDL_Window* window) : _window(window) {
    if (eglGetCurrentContext() != EGL_NO_CONTEXT)
        FindForEgl();
    else
        FindForGlx();
    // A window made fullscreen from the start may not have its size on the server yet either.
    _settling = _kind == Kind::GlxCopySubBuffer || _kind == Kind::X11Put;
}

BackBufferMemory::~BackBufferMemory() = default;

// The first match wins, so the order of the tests is the order of preference. If none holds, _kind
// stays Unknown.
void BackBufferMemory::FindForEgl() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_EXT_buffer_age")) {
        _kind = Kind::EglAge;
        return;
    }
    if (SingleBuffered(display, surface)) {
        _kind = Kind::SingleBuffer;
        return;
    }
    // The assignment is also the test: a null _put falls through to the preserved swap.
    if ((_put = X11WindowPut::ForWindow(_window))) {
        _kind = Kind::X11Put;
        return;
    }
    // Asking for preserved pixels fails where the surface's config does not allow it.
    EGLint behaviour = 0;
    // The behaviour is read back after it is set, so the kind is taken only when the surface
    // itself reports preserved pixels.
    if (eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
        eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED)
        _kind = Kind::EglPreserved;
    eglGetError();  // a refusal is an answer, not an error for later calls to find
}

void BackBufferMemory::FindForGlx() {
    const auto display = GlxFunction<GlxGetCurrentDisplay>("glXGetCurrentDisplay");
    const auto context = GlxFunction<GlxGetCurrentContext>("glXGetCurrentContext");
    const auto queryContext = GlxFunction<GlxQueryContext>("glXQueryContext");
    const auto extensions = GlxFunction<GlxQueryExtensionsString>("glXQueryExtensionsString");
    // The pointers are tested before display() and context() are called through them; leaving here
    // keeps Unknown, which means whole swaps.
    if (!display || !context || !queryContext || !extensions || !display() || !context()) return;
    int screen = 0;
    // Extensions are listed per screen, so the context is asked which one it belongs to.
    queryContext(display(), context(), kGlxScreen, &screen);
    // Asking a driver without the extension would be an X error, which ends the program.
    const char* list = extensions(display(), screen);
    if (HasExtension(list, "GLX_EXT_buffer_age"))
        _kind = Kind::GlxAge;
    else if (HasExtension(list, "GLX_MESA_copy_sub_buffer") &&
             GlxFunction<GlxCopySubBuffer>("glXCopySubBufferMESA"))
        _kind = Kind::GlxCopySubBuffer;
}

void BackBufferMemory::Resized() {
    if (_kind != Kind::GlxCopySubBuffer && _kind != Kind::X11Put) return;
    _settling = true;
    _resized = true;
}

// Swaps whole; done settling once the server's window was the drawn size at the swap, so the
// driver's next buffer is that size too.
void BackBufferMemory::SwapWhileSettling(int width, int height) {
    int serverWidth = 0, serverHeight = 0;
    const bool known = X11WindowSize(_window, serverWidth, serverHeight);
    SDL_GL_SwapWindow(_window);
    _settling = known && (serverWidth != width || serverHeight != height);
    _resized = true;
}

// An age of 1 means the buffer holds the last frame, 2 the one before it, as when two buffers take
// turns. The caller must redraw everything that changed since then, and the whole picture for 0.
int BackBufferMemory::Age() const {
    if (_resized) return 0;
    switch (_kind) {
        case Kind::EglAge: {
            EGLint age = 0;
            if (!eglQuerySurface(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), EGL_BUFFER_AGE_EXT,
                                 &age))
                return 0;
            return age;
        }
        case Kind::GlxAge: {
            // Looked up on the first call and kept. This case is reached only after FindForGlx has
            // found a current GLX display and the age extension.
            static const auto display = GlxFunction<GlxGetCurrentDisplay>("glXGetCurrentDisplay");
            static const auto drawable = GlxFunction<GlxGetCurrentDrawable>("glXGetCurrentDrawable");
            static const auto query = GlxFunction<GlxQueryDrawable>("glXQueryDrawable");
            unsigned age = 0;
            query(display(), drawable(), kGlxBackBufferAge, &age);
            return static_cast<int>(age);
        }
        // These buffers carry their pixels over from frame to frame, so the last frame is still
        // there.
        case Kind::EglPreserved:
        case Kind::SingleBuffer:
        case Kind::GlxCopySubBuffer:
        case Kind::X11Put:
            return 1;
        case Kind::Unknown:
            break;
    }
    return 0;
}

void BackBufferMemory::Present(const Damage& region, int width, int height) {
    _resized = false;
    if (_settling) return SwapWhileSettling(width, height);
    if (_kind == Kind::X11Put) {
        _put->Put(region, width, height);
        return;
    }
    // A single buffer's swap may do nothing at all (a pbuffer's does not even flush): the frame
    // is finished here, as a swap would, or a software driver would keep gathering the commands
    // of frame after frame (14 MB and more of them at 1280x800) before it drew any, or, on a
    // busy machine, keep many frames in flight.
    if (_kind == Kind::SingleBuffer) glFinish();
    if (_kind != Kind::GlxCopySubBuffer) {
        SDL_GL_SwapWindow(_window);
        return;
    }
    static const auto display = GlxFunction<GlxGetCurrentDisplay>("glXGetCurrentDisplay");
    static const auto drawable = GlxFunction<GlxGetCurrentDrawable>("glXGetCurrentDrawable");
    static const auto copy = GlxFunction<GlxCopySubBuffer>("glXCopySubBufferMESA");
    // Rectangles count from the bottom left, as in OpenGL.
    region.ForEachRect(width, height, [&](const PixelRect& rect) {
        copy(display(), drawable(), rect.x, rect.y, rect.width, rect.height);
    });
}

}  // namespace farm
