#include "DesktopRunner.h"

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <random>

#include "AppSession.h"
#include "AssetsDirectory.h"
#include "AtlasPages.h"
#include "DesktopApp.h"
#include "SettingsFile.h"
#include "SoundBank.h"
#include "SpawnUrlOpener.h"
#include "StartTimeline.h"

namespace farm {

int RunDesktop(const RunnerOptions& options) {
    DesktopApp app;
    return RunDesktop(options, app, 0);
}

namespace {

// Large blocks (the driver's textures and buffers, decoded bands) are had from the system
// and go back to it when freed. Left to itself, glibc raises this threshold to the largest
// block freed so far (a page's texture: up to 32 MB) and from then on serves such blocks from
// its heap, where a freed one leaves a hole it seldom gives back: twice through every scene,
// the window held 10 MB more on the menu the second time, 20 MB more than on a fresh start.
void GiveLargeBlocksBack() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);  // glibc's own starting value, held there
#endif
}

}  // namespace

int RunDesktop(const RunnerOptions& options, DesktopApp& app, long maxFrames,
               std::function<void(Engine&)> beforeFrame) {
    StartTimeline::Begin();
    GiveLargeBlocksBack();
    const std::string assets = AssetsDirectory();
    SoundBank sounds(SdlAudioOutput::kSampleRate);
    if (sounds.LoadDirectory(assets + "/sounds") == 0)
        std::fprintf(stderr, "farm: no sounds in %s/sounds\n", assets.c_str());
    StartTimeline::Mark("sounds made");

    // The grown-ups' settings are kept in the user's configuration folder.
    RunnerOptions windowed = options;
    if (windowed.settingsFile.empty()) windowed.settingsFile = SettingsFile::DefaultPath();
    // Every visit plays a little differently.
    AppSession session(windowed, nullptr, std::make_unique<SpawnUrlOpener>(), std::random_device{}());
    // What the settings could not read (at start) or write (on a change) goes to the terminal.
    const auto printSettings = [](const LoggedEvent& e) {
        if (e.kind == "log" && e.text.rfind("settings:", 0) == 0)
            std::fprintf(stderr, "farm: %s\n", e.text.c_str());
    };
    for (const LoggedEvent& e : session.engine().events().Since(0, "log")) printSettings(e);
    session.engine().events().SetPrinter(printSettings);
    // A window without its art would be a blank screen: say where the art was looked for (a
    // damaged index has said what is wrong with it already).
    if (session.atlas().empty()) {
        if (session.atlas().error().rfind("cannot read", 0) == 0)
            std::fprintf(
                stderr,
                "farm: no art at %s/atlas.txt: reinstall the game, or set FARM_ASSETS to the folder of "
                "atlas.txt\n",
                assets.c_str());
        return 1;
    }
    AtlasPages pages(assets, session.atlas());
    pages.SetWaitForPages(false);  // the first picture shows at once; its art follows
    StartTimeline::Mark("session and art index");

    DesktopOptions desktop;
    desktop.window = {options.width, options.height, options.fullscreen, kAppName};
    desktop.loadArt = pages.Loader();
    // The art decoded at the window's scale: a smaller window holds smaller pages.
    desktop.artFollowsScreen = [&pages](int width, int height) { return pages.FollowScreen(width, height); };
    desktop.clips = [&sounds](const std::string& clip) { return sounds.Pcm(clip); };
    desktop.loops = [&sounds](const std::string& loop) { return sounds.LoopToPlay(loop); };
    desktop.releaseLoop = [&sounds](const std::string& loop) { sounds.ReleaseLoop(loop); };
    desktop.maxFrames = maxFrames;
    desktop.beforeFrame = std::move(beforeFrame);
    return app.Run(session.engine(), desktop);
}

}  // namespace farm
