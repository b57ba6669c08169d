// DesktopRunner: the game in a window, with the art and sounds of the asset build.
#pragma once

#include "CommandLine.h"
#include "DesktopApp.h"

namespace farm {

// Runs until the window is closed or the game quits; returns the process exit code (3 when
// there is no display or no OpenGL ES 2).
int RunDesktop(const RunnerOptions& options);
// The same in a given app, which stops after maxFrames when that is above 0: for benchmarks,
// which read the first frame's time from the app.
int RunDesktop(const RunnerOptions& options, DesktopApp& app, long maxFrames,
               std::function<void(Engine&)> beforeFrame = {});

}  // namespace farm
