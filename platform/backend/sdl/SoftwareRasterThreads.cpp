/*
 * Works out a thread count from the pixels to draw and the cores at hand, and passes it on through
 * the environment.
 */
#include "SoftwareRasterThreads.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace farm {

void SoftwareRasterThreads::Limit(int cores, long screenPixels) {
    if (std::getenv("LP_NUM_THREADS")) return;
    // Rounds up to whole millions: 1280x800 counts as 2 and gives 4 threads, 2560x1600 counts as 5
    // and gives 10.
    const long megapixels = (std::max(screenPixels, 1L) + 999'999) / 1'000'000;
    const long wanted = std::max<long>(kThreadsPerMegapixel * megapixels, kFewestThreads);
    // The core limit comes last and so beats the minimum: two cores get two threads.
    const long threads = std::min<long>(wanted, std::max(cores, 1));
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

long SoftwareRasterThreads::LargestScreenPixels(int windowWidth, int windowHeight) {
    long largest = static_cast<long>(std::max(windowWidth, 1)) * std::max(windowHeight, 1);
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(display, &mode) == 0)
            largest = std::max(largest, static_cast<long>(mode.w) * mode.h);
    }
    return largest;
}

}  // namespace farm
