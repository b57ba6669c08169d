// What the fruit picking and the gauges promise in any frame, however the child plays: checked
// by the monkey.
#pragma once

#include <string>

namespace farm {

class Engine;

// "" while the promises hold: every open order has a fruit of its kind still on the plants,
// the basket holds one picture per filled order, the round is 1 or 2, at most one hint marker,
// and a picked fruit (gone from view) takes no presses.
std::string CheckMG3Invariants(const Engine& engine);

// "" while the gauge's value stays in [0, 1): it wraps before it can show full.
std::string CheckMG3GaugeInvariants(const Engine& engine);

}  // namespace farm
