#include "IdleLoopPicture.h"

#include <cmath>

namespace farm {

bool IdleLoopPicture::Sample(float before, float now, float length, bool entered, bool atRest, float restFps,
                             float& at) {
    if (!atRest) {
        if (_held) {
            _held = false;
            _phase = std::fmod(now, length);  // the cycle begins again where the picture rested
        }
        at = std::fmod(now - _phase, length);
        if (at < 0) at += length;
        return true;
    }
    const float from = before - _phase, to = now - _phase;
    if (restFps > 0) {
        at = std::fmod(to, length);
        if (at < 0) at += length;
        return entered || std::floor(to * restFps) != std::floor(from * restFps);
    }
    if (_held) return false;
    if (entered || std::floor(to / length) > std::floor(from / length)) {
        _held = true;
        at = 0;
        return true;
    }
    at = std::fmod(to, length);
    if (at < 0) at += length;
    return true;
}

}  // namespace farm
