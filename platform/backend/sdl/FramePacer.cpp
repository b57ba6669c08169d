#include "FramePacer.h"

#include <SDL.h>

namespace farm {

double FramePacer::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double FramePacer::BeginFrame() {
    const double now = Now();
    const double dt = frameStart_ < 0 ? kCappedFrameSeconds : now - frameStart_;
    frameStart_ = now;
    return dt;
}

// Measured every frame, not once at the start: whether the swap waits changes with the frame
// (a frame that shows nothing new is not swapped) and with the window (a compositor that stops
// pacing a hidden or moved window).
void FramePacer::EndFrame() {
    const double now = Now();
    capping_ = now - frameStart_ < kPacedShare * kCappedFrameSeconds;
    if (!capping_) {
        deadline_ = now;
        return;
    }
    // Deadlines advance by whole frames, so the rate holds on average despite coarse sleeps;
    // a frame that ran late starts the count afresh instead of rushing the next ones.
    deadline_ += kCappedFrameSeconds;
    if (deadline_ < now) deadline_ = now;
    const double wait = deadline_ - now;
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

void FramePacer::Reset() {
    frameStart_ = -1;
}

}  // namespace farm
