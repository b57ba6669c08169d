// The hay-cart run's bot: it looks a few steps ahead in every lane and swipes, as a finger does,
// towards the nearest bale while the cart has room, and away from stones and the cow.
#pragma once

#include <memory>

#include "Bot.h"

namespace farm {

std::unique_ptr<Bot> MakeHayCartBot();

}  // namespace farm
