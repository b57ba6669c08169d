// What the juice bar promises in any frame, however the child plays: checked by the monkey.
#pragma once

#include <string>

namespace farm {

class Engine;

// "" while the promises hold: one glass at most (at home, in the finger, under one dispenser or
// being served), every dispenser on the place it was given at the start, the round within 1 to
// 6, and no hint once the game is won.
std::string CheckJuiceBarInvariants(const Engine& engine);

}  // namespace farm
