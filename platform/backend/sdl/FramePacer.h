// FramePacer: the desktop loop's clock. It measures each frame's time and, when the display
// does not pace the loop (no vsync, or a driver that ignores it), holds it to 60 frames a
// second so a laptop does not spin its fan drawing frames nobody sees.
#pragma once

#include <cstdint>

namespace farm {

class FramePacer {
public:
    static constexpr double kCappedFrameSeconds = 1.0 / 60;

    explicit FramePacer(bool vsync);

    // Seconds since the previous frame began (the first frame gets one capped frame).
    double BeginFrame();
    // After the frame is on screen: waits out the rest of the frame when pacing is ours.
    void EndFrame();
    // After a pause, so the next frame does not count the time spent away.
    void Reset();

    bool capping() const { return capping_; }

private:
    static double Now();

    bool capping_;
    double frameStart_ = -1;
    double deadline_ = 0;
    // Vsync that works leaves no frame much shorter than a display refresh.
    int fastFrames_ = 0, checkedFrames_ = 0;
};

}  // namespace farm
