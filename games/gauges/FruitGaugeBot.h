// The fruit gauge's scripted player: it watches the bar and taps once the tip is well inside
// the band. The stage has no win: the tour leaves it by the back key.
#pragma once

#include <memory>

#include "Bot.h"

namespace farm {

std::unique_ptr<Bot> MakeFruitGaugeBot();

}  // namespace farm
