// DesktopRunner: the game in a window, with the art and sounds of the asset build.
//
// Making one starts loading: the atlas picture, the slowest thing to load, decodes on a worker
// thread while the window opens and the title scene is built.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "AppSession.h"
#include "CommandLine.h"
#include "DesktopApp.h"
#include "GameArt.h"
#include "SoundBank.h"

namespace farm {

class DesktopRunner {
public:
    // The assets are those beside the binary unless a folder is named.
    explicit DesktopRunner(const RunnerOptions& options, std::string assetsDir = {});

    // Runs until the window is closed or the game quits (or after maxFrames, for benchmarks);
    // returns the process exit code (3 when there is no display or no OpenGL ES 2).
    int Run(long maxFrames = 0);
    const DesktopApp& app() const { return app_; }

private:
    bool LoadArt(GlRenderer& renderer, std::string& error);

    RunnerOptions options_;
    std::string assets_;
    GameArt art_;
    std::string pictureError_;
    // After what the decoding thread uses, so it is waited for before they go.
    std::future<Image> picture_;
    SoundBank sounds_;
    std::unique_ptr<AppSession> session_;
    DesktopApp app_;
};

inline int RunDesktop(const RunnerOptions& options) {
    return DesktopRunner(options).Run();
}

}  // namespace farm
