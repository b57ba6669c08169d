#include "X11Server.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace farm {

namespace {

// The root's property by which a running window manager names its check window.
constexpr const char* kManagerCheck = "_NET_SUPPORTING_WM_CHECK";

// Xlib's own handler ends the program on any error; a question about a window that may be gone
// (a window manager's, after it quit) is asked with the errors caught instead.
int caughtErrors = 0;
int CatchError(Display*, XErrorEvent*) {
    ++caughtErrors;
    return 0;
}

class CaughtErrors {
public:
    explicit CaughtErrors(Display* display) : _display(display) {
        XSync(_display, False);
        caughtErrors = 0;
        _previous = XSetErrorHandler(CatchError);
    }
    ~CaughtErrors() {
        XSync(_display, False);
        XSetErrorHandler(_previous);
    }
    bool any() {
        XSync(_display, False);
        return caughtErrors > 0;
    }

private:
    Display* _display;
    XErrorHandler _previous;
};

bool X11Info(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

// The window a root property names, or 0.
::Window WindowProperty(Display* display, ::Window of, const char* name) {
    const Atom property = XInternAtom(display, name, True);
    if (property == 0) return 0;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window named = 0;
    if (XGetWindowProperty(display, of, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        data && type == XA_WINDOW && format == 32 && count == 1)
        named = *reinterpret_cast<::Window*>(data);
    if (data) XFree(data);
    return named;
}

}  // namespace

bool X11WindowSize(SDL_Window* window, int& width, int& height) {
    SDL_SysWMinfo info;
    if (!X11Info(window, info)) return false;
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    if (!XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth))
        return false;
    width = static_cast<int>(w), height = static_cast<int>(h);
    return true;
}

// The manager's check window names itself: a stale property left by a manager that is gone
// names a window that no longer does.
bool X11WindowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!X11Info(window, info)) return false;
    Display* display = info.info.x11.display;
    CaughtErrors errors(display);
    const ::Window check = WindowProperty(display, DefaultRootWindow(display), kManagerCheck);
    const bool named = check != 0 && WindowProperty(display, check, kManagerCheck) == check;
    return named && !errors.any();
}

}  // namespace farm
