// What the two timing gauges share: the tap that stops them and their per-frame step.
#pragma once

#include "Input.h"

namespace farm::gauges {

// Whether a finger (the mouse counts as one) went down anywhere on the screen in this frame.
bool TapWentDown(const Input& input);

// The gauge's value one frame on: `speed` thousandths further, and back to 0 once it reaches 1.
// The step is per frame on purpose: the sweep's pace follows the frame rate.
float GaugeStep(float value, float speed);

}  // namespace farm::gauges
