// What whack-a-rabbit promises in any frame, however the child plays: checked by the monkey.
#pragma once

#include <string>

namespace farm {

class Engine;

// "" while the promises hold: at most one bunny of each colour, and a score the drain never
// takes below 4 (it starts at 0 and each whack adds 4, so 1 to 3 can never be seen).
std::string CheckWhackInvariants(const Engine& engine);

}  // namespace farm
