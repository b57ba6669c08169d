// FollowTour: --follow-hints. The games of the build list (or the one asked for, with its later
// stages) played by a HintFollower, one line per scene as the tour prints them. With --tour as
// well, the bots' tour first and then the follower's, and a table of both per game.
//
// It succeeds when the follower wins every game (within the tour's limit) and makes every game
// of quick reactions and every stage without a win go on. Beside the bots, the table says for
// each game won how many times the bot's time the follower took; kTimesTheBots is the aim.
#pragma once

#include "CommandLine.h"

namespace farm {

inline constexpr double kTimesTheBots = 3;

int RunFollowTour(const RunnerOptions& options);

}  // namespace farm
