/*
 * Helpers without state: one looks for a touch that began in this frame, the other works out the
 * next value.
 */
#include "GaugeStep.h"

#include <algorithm>

namespace farm::gauges {

bool TapWentDown(const Input& input) {
    const auto& touches = input.Touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

float GaugeStep(float value, float speed) {
    const float next = value + speed * 0.001f;
    // The excess is dropped: 0.9995 at speed 1 gives 0, not 0.0005.
    return next >= 1 ? 0 : next;
}

}  // namespace farm::gauges
