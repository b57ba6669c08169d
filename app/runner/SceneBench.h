// SceneBench: per scene, the CPU time of a frame while its bot plays (median and worst) and
// the time to build the scene; printed as one table by scripts/bench.
#pragma once

#include "CommandLine.h"

namespace farm {

int RunSceneBench(const RunnerOptions& options);

}  // namespace farm
