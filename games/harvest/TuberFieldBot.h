// The harvest's scripted player: it looks at the order bubble, finds that tuber in the field
// and pulls it upwards, until the stage is won.
#pragma once

#include <memory>

#include "Bot.h"

namespace farm {

std::unique_ptr<Bot> MakeTuberFieldBot();

}  // namespace farm
