// FlourMillBot: wins the flour mill through a finger alone: taps the stones away, taps the grain
// whose flour is ordered, and cranks the handle clockwise from the right through about three
// quarters of a turn, holding on until the mill takes the turn.
#pragma once

#include <memory>
#include <string>

#include "Bot.h"

namespace farm {

std::unique_ptr<Bot> MakeFlourMillBot();

}  // namespace farm
