// What the timing gauges promise in any frame, however the child taps: checked by the monkey.
#pragma once

#include <string>

namespace farm {

class Engine;

// "" while the gauge's value stays in [0, 1): it wraps before it can show full.
std::string CheckGaugesInvariants(const Engine& engine);

}  // namespace farm
