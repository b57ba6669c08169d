// What catch-the-fruit promises in any frame, however the child plays: checked by the monkey.
#pragma once

#include <string>

namespace farm {

class Engine;

// "" while the promises hold: the score is never below 0 and the rabbit stays between the
// play area's edges.
std::string CheckCatchInvariants(const Engine& engine);

}  // namespace farm
