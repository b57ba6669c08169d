// FramePacer: the desktop loop's clock. It measures each frame's time and holds the loop to 60
// frames a second whenever the display does not: without vsync, with a driver that accepts the
// swap interval but does not wait (SDL on EGL), and on frames that showed nothing new and so
// were not swapped at all. A laptop then does not spin its fan on frames nobody sees.
#pragma once

namespace farm {

class FramePacer {
public:
    static constexpr double kCappedFrameSeconds = 1.0 / 60;
    // A frame that took this share of a capped frame was paced by its swap (or by its work):
    // waiting on top would only make it late.
    static constexpr double kPacedShare = 0.75;

    // Seconds since the previous frame began (the first frame gets one capped frame).
    double BeginFrame();
    // After the frame is on screen (or was left out): waits out the rest of the frame unless
    // the swap already did.
    void EndFrame();
    // After a pause, so the next frame does not count the time spent away.
    void Reset();

    // The last frame was held back by the pacer rather than by the display.
    bool capping() const { return _capping; }

private:
    static double Now();

    bool _capping = false;
    double _frameStart = -1;
    double _deadline = 0;
};

}  // namespace farm
