#include "FramePacer.h"

#include <SDL.h>

namespace farm {

double FramePacer::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double FramePacer::BeginFrame() {
    const double now = Now();
    const double dt = _frameStart < 0 ? kCappedFrameSeconds : now - _frameStart;
    _frameStart = now;
    return dt;
}

// Measured every frame, not once at the start: whether the swap waits changes with the frame
// (a frame that shows nothing new is not swapped) and with the window (a compositor that stops
// pacing a hidden or moved window).
void FramePacer::EndFrame() {
    const double now = Now();
    _capping = now - _frameStart < kPacedShare * kCappedFrameSeconds;
    if (!_capping) {
        _deadline = now;
        return;
    }
    // Deadlines advance by whole frames, so the rate holds on average despite coarse sleeps;
    // a frame that ran late starts the count afresh instead of rushing the next ones.
    _deadline += kCappedFrameSeconds;
    if (_deadline < now) _deadline = now;
    const double wait = _deadline - now;
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

void FramePacer::Reset() {
    _frameStart = -1;
}

}  // namespace farm
