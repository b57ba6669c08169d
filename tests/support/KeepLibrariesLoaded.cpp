// Sanitizer builds of the tests only: libraries are never unloaded. The GL driver that EGL
// loads for a window (Mesa's swrast_dri.so and what it pulls in) keeps allocations in its
// globals; unloaded at the window's end, those allocations look leaked, and the report cannot
// even name the library that is gone. Kept loaded, they are what they are, reachable memory of
// a loaded library, and whatever a system library really leaks is named in the report, where
// the suppressions file (scripts/lsan.supp) can match it by the library's name.
#include <dlfcn.h>

extern "C" int dlclose(void*) {
    return 0;
}
