// The fruit picking's scripted player: it reads the first open order in the bubble, takes a
// hanging fruit of that kind and drags it well past the picking distance towards the basket,
// then waits for it to land before the next, until the game is won.
#pragma once

#include <memory>

#include "Bot.h"

namespace farm {

std::unique_ptr<Bot> MakePickingBot();

}  // namespace farm
