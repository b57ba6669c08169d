/*
 * Plays the session to the chosen moment, then has RenderScreenshot draw it with the atlas loaded
 * through loadArt; a failure goes to stderr and gives exit code 1.
 */
#include "ScreenshotRun.h"

#include <cstdio>

#include "AssetsDirectory.h"
#include "GameArt.h"
#include "Screenshot.h"

namespace farm {

int RunScreenshot(AppSession& session, const RunnerOptions& options) {
    const GameArt art(AssetsDirectory());
    art.SizeSprites(session.engine());
    session.Start(options.scene);
    session.RunFor(options.screenshotAt);

    // Holds art by reference, so art must live until RenderScreenshot returns.
    const ArtLoader loadArt = [&art](GlRenderer& renderer, std::string& error) {
        return renderer.LoadAtlas(art.atlas(), art.picturePath(), error);
    };
    std::string error;
    if (!RenderScreenshot(session.engine(), options.width, options.height, options.screenshot, loadArt,
                          error)) {
        std::fprintf(stderr, "farm: no screenshot: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace farm
