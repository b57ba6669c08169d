#include "FramePacer.h"

#include <SDL.h>

namespace farm {

namespace {
// Faster than any display this game meets: the swap did not wait for the display.
constexpr double kUnpacedFrameSeconds = 1.0 / 200;
constexpr int kFramesToCheck = 30;
}  // namespace

FramePacer::FramePacer(bool vsync) : capping_(!vsync) {}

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

void FramePacer::EndFrame() {
    const double now = Now();
    if (!capping_ && checkedFrames_ < kFramesToCheck) {
        ++checkedFrames_;
        if (now - frameStart_ < kUnpacedFrameSeconds) ++fastFrames_;
        capping_ = fastFrames_ > kFramesToCheck / 2;
        deadline_ = now;
    }
    if (!capping_) return;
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
