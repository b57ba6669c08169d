// The washing stage's scripted player: it turns on the tap, carries each fruit the rabbit
// puts down onto the cart and scrubs it until it is clean.
#pragma once

#include <memory>

#include "Bot.h"

namespace farm {

std::unique_ptr<Bot> MakeFruitWashingBot();

}  // namespace farm
