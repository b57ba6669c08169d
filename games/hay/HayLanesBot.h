// The hay lanes' bot: when a walk button shows it waits a moment, as a child would, then holds
// the button until the rabbit has reached the lane's end and the button is gone.
#pragma once

#include <memory>

#include "Bot.h"

namespace farm {

std::unique_ptr<Bot> MakeHayLanesBot();

}  // namespace farm
