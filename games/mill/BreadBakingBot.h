// BreadBakingBot: bakes the three breads through a finger alone: drags each ingredient in turn onto
// the bowl, holds the mixer in the bowl (sliding it to and fro) until the dough is made, turns
// the dough to the next shape, drags it into the oven and taps the oven when it rings.
#pragma once

#include <memory>

#include "Bot.h"

namespace farm {

std::unique_ptr<Bot> MakeBreadBakingBot();

}  // namespace farm
