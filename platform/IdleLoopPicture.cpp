#include "IdleLoopPicture.h"

#include <cmath>

namespace farm {

namespace {
float ClipTime(float t, float length) {
    const float at = std::fmod(t, length);
    return at < 0 ? at + length : at;
}
}  // namespace

bool IdleLoopPicture::Sample(float before, float now, float length, bool entered, bool atRest, RestPace pace,
                             float& at) {
    if (!atRest) {
        if (_held) {
            _held = false;
            _phase = std::fmod(now, length);  // the cycle begins again where the picture rested
        }
        at = ClipTime(now - _phase, length);
        return true;
    }
    const float from = before - _phase, to = now - _phase;
    const bool cycleEnded = std::floor(to / length) > std::floor(from / length);
    if (pace.picturesPerSecond > 0) {
        at = ClipTime(to, length);
        return entered ||
               std::floor(to * pace.picturesPerSecond) != std::floor(from * pace.picturesPerSecond);
    }
    if (pace.pauseSeconds > 0) return Pause(now, length, pace.pauseSeconds, cycleEnded, at);
    if (_held) return false;
    if (entered || cycleEnded) {
        _held = true;
        at = 0;
        return true;
    }
    at = ClipTime(to, length);
    return true;
}

// A state entered at rest plays its first cycle before it pauses: what is shown is shown once.
bool IdleLoopPicture::Pause(float now, float length, float pause, bool cycleEnded, float& at) {
    if (_held) {
        if (now < _heldUntil) return false;
        _held = false;
        _phase = std::fmod(now, length);  // the next cycle from its first pose
        at = 0;
        return true;
    }
    if (cycleEnded) {
        _held = true;
        _heldUntil = now + pause;
        at = 0;
        return true;
    }
    at = ClipTime(now - _phase, length);
    return true;
}

}  // namespace farm
