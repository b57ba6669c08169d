// ScreenshotRun: --screenshot FILE --at S. The app runs headless (title first, then --scene if
// given) to S seconds of simulated time; that frame is drawn offscreen at --size into FILE.
#pragma once

#include "AppSession.h"
#include "CommandLine.h"

namespace farm {

// The session must not be started yet: sprites take their art's sizes before any scene is built.
int RunScreenshot(AppSession& session, const RunnerOptions& options);

}  // namespace farm
