// SoftwareRasterThreads: how many threads Mesa's software rasteriser (llvmpipe, what a machine
// without a GPU driver draws with) may start. Left alone it starts one per core and wakes every
// one of them for each frame; our frames are 2D sprites, mostly a few small redrawn rectangles,
// and waking fifteen threads for those costs more than the drawing. Measured at 1280x800 on a
// 15-core machine: a drag redraws for 0.27 of a core with fifteen threads and 0.15 with four, and
// even a frame drawn whole (the scrolling hay-cart run) costs 1.9 cores with fifteen and 1.1
// with four, at the same 60 frames a second. Other drivers never read the setting.
#pragma once

namespace farm {

class SoftwareRasterThreads {
public:
    static constexpr int kMostThreads = 4;

    // Before the GL driver is loaded (the window's creation loads it). A count the user set
    // in LP_NUM_THREADS is kept; otherwise it becomes the cores, at most kMostThreads.
    static void Limit(int cores);
};

}  // namespace farm
