// HeadlessRunner: the app without a window, at a fixed frame time and a seeded random source.
// Tests, benchmarks and the project's own checks drive the real app through it.
#pragma once

#include "CommandLine.h"

namespace farm {

// Runs the app as the options say and returns the process exit code.
int RunHeadless(const RunnerOptions& options);

}  // namespace farm
