// SoftwareRasterThreads: how many threads Mesa's software rasteriser (llvmpipe, what a machine
// without a GPU driver draws with) may start. Left alone it starts one per core and wakes every
// one of them for each frame; our frames are 2D sprites, mostly a few small redrawn rectangles,
// and waking fifteen threads for those costs more than the drawing. So it gets two threads for
// each million pixels of the largest screen the window may fill (F11 takes it to full screen),
// at least four, at most one per core. Other drivers never read the setting.
//
// Measured on a 15-core machine, CPU per second of play at 60 frames a second:
//   1280x800:  a drag 0.27 of a core with 15 threads, 0.15 with 4; the scrolling hay-cart run,
//              drawn whole every frame, 1.9 cores with 15 and 1.1 with 4;
//   2560x1600: a drag 0.49 with 15, 0.43 with 8; the run 4.5 cores with 15, 4.1 with 8, and
//              with 4 it fell to 55 frames a second.
#pragma once

namespace farm {

class SoftwareRasterThreads {
public:
    static constexpr int kThreadsPerMegapixel = 2;
    static constexpr int kFewestThreads = 4;

    // Before the GL driver is loaded (the window's creation loads it). A count the user set
    // in LP_NUM_THREADS is kept.
    static void Limit(int cores, long screenPixels);
    // The largest of the displays' pixels and the window's asked-for size (video must be up).
    static long LargestScreenPixels(int windowWidth, int windowHeight);
};

}  // namespace farm
