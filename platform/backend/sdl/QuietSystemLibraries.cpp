#include "QuietSystemLibraries.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace farm {

namespace {

// Opened once and never closed, so that what is set on the library stays set for SDL.
void* Library(const char* soname) {
    void* library = dlopen(soname, RTLD_NOW | RTLD_NOLOAD);
    return library ? library : dlopen(soname, RTLD_NOW);
}

// alsa-lib's snd_lib_error_handler_t.
void SayNothing(const char*, int, const char*, int, const char*, ...) {}

bool waylandQuiet = false;

// libwayland's wl_log_func_t: its messages end in a newline of their own.
void WaylandLog(const char* format, va_list args) {
    if (waylandQuiet) return;
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    const size_t length = std::strlen(text);
    if (length > 0 && text[length - 1] == '\n') text[length - 1] = 0;
    std::fprintf(stderr, "farm: wayland: %s\n", text);
}

}  // namespace

void QuietAlsa() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    static const bool done = [] {
        void* alsa = Library("libasound.so.2");
        if (!alsa) return false;
        using SetHandler = int (*)(ErrorHandler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(&SayNothing);
        return true;
    }();
    (void)done;
}

void QuietWayland(bool quiet) {
    waylandQuiet = quiet;
    static const bool done = [] {
        void* wayland = Library("libwayland-client.so.0");
        if (!wayland) return false;
        using SetHandler = void (*)(void (*)(const char*, va_list));
        if (auto set = reinterpret_cast<SetHandler>(dlsym(wayland, "wl_log_set_handler_client")))
            set(&WaylandLog);
        return true;
    }();
    (void)done;
}

}  // namespace farm
