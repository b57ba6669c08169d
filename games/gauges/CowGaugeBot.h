// The cow gauge's scripted player: it taps every few seconds, on the cow or beside it, as a
// child would; there is nothing to aim at. The stage has no win: the tour leaves it by the
// back key.
#pragma once

#include <memory>

#include "Bot.h"

namespace farm {

std::unique_ptr<Bot> MakeCowGaugeBot();

}  // namespace farm
