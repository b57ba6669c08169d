// What the shape game promises in any frame, however the child plays: checked by the monkey.
#pragma once

#include <string>

namespace farm {

class Engine;

// "" while the promises hold: three different shapes a round, a placed piece sits on its own
// outline, the basket shows a fruit for each piece placed, the cart fills row by row in round
// order, a throw comes down within seconds, and at most one hint is shown.
std::string CheckShapesInvariants(const Engine& engine);

}  // namespace farm
