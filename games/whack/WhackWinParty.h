// The whack-a-rabbit win's party, carried by the win's confetti so that it starts with it: the
// rabbit jumps for joy between the emptied holes, stars twinkling round it, while bursts of
// paper pop over the meadow, one after another, as the rain of confetti falls. The holes'
// bunnies still vanish at the win; the party is what fills the meadow instead.
#pragma once

#include "Scene.h"

namespace farm {

inline constexpr int kWinPartyCheerOrder = 45;   // over the holes and the hammer, under the paper
inline constexpr int kWinPartyBurstPieces = 24;  // in each of the bursts
inline constexpr int kWinPartyBursts = 3;

// Adds the party to the (inactive) confetti object, whose switching on starts it.
void AddWhackWinParty(Scene& scene, Object& confetti);

}  // namespace farm
