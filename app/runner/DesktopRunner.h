// DesktopRunner: the game in a window, with the art and sounds of the asset build.
#pragma once

#include "CommandLine.h"

namespace farm {

// Runs until the window is closed or the game quits; returns the process exit code (3 when
// there is no display or no OpenGL ES 2).
int RunDesktop(const RunnerOptions& options);

}  // namespace farm
