// What the fruit picking promises in any frame, however the child plays: checked
// by the monkey.
#pragma once

#include <string>

namespace farm {

class Engine;

// "" while the promises hold: every open order has a fruit of its kind still on the plants,
// the basket holds one picture per filled order, the round is 1 or 2, at most one hint marker,
// and a picked fruit (gone from view) takes no presses.
std::string CheckPickingInvariants(const Engine& engine);

}  // namespace farm
