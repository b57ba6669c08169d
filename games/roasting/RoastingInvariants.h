// What the roasting game promises in any frame, however the child plays: checked by the monkey.
#pragma once

#include <string>

namespace farm {

class Engine;

// "" while the promises hold: food shows on the grill only while it lies there, at the stage
// its fan taps have reached; the order bubble always shows one of the dishes; no ingredient
// stays selected; at most one hint shows; the orders count from 1 to 7.
std::string CheckRoastingInvariants(const Engine& engine);

}  // namespace farm
