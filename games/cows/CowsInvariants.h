// What the cow-feeding game promises in any frame, however the child plays: checked by the monkey.
#pragma once

#include <string>

namespace farm {

class Engine;

// "" while the promises hold: at most one cow to a lane, one cleared marker per fed cow and
// never more than six, the rabbit within its reach, a leaving cow that no bale can land on,
// and after the win every cow on its way out.
std::string CheckCowsInvariants(const Engine& engine);

}  // namespace farm
