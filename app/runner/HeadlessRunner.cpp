#include "HeadlessRunner.h"

#include <cstdio>

#include "AppSession.h"
#include "AssetsDirectory.h"
#include "AtlasPages.h"
#include "BotPilot.h"
#include "FollowTour.h"
#include "MenuScene.h"
#include "Monkey.h"
#include "SceneBench.h"
#include "SceneCatalog.h"
#include "Screenshot.h"
#include "TourRunner.h"

namespace farm {

namespace {
constexpr int kMenuIndex = 1;
// --autoplay without --seconds plays one game (from the title, or the scene asked for) and
// stops shortly after it is back in the menu; this long at most.
constexpr double kAutoplayLimitSeconds = 600, kMenuLingerSeconds = 1;

// --screenshot: plays on (with the bots under --autoplay) up to the asked time, then draws that
// frame offscreen into the file.
int TakeScreenshot(AppSession& session, const RunnerOptions& options) {
    Engine& engine = session.engine();
    BotPilot pilot(MenuGames(engine.sceneList()), true);
    const auto bots = [&] {
        if (options.autoplay) pilot.Act(engine);
    };
    while (engine.time() + Engine::kTickSeconds / 2 < options.screenshotAt && !engine.QuitRequested())
        session.DisplayFrame(bots);
    if (session.atlas().empty()) {
        // A damaged index has said what is wrong with it already.
        if (session.atlas().error().rfind("cannot read", 0) == 0)
            std::fprintf(
                stderr,
                "farm: no screenshot: no art at %s/atlas.txt (set FARM_ASSETS to the folder of atlas.txt)\n",
                AssetsDirectory().c_str());
        return 1;
    }
    AtlasPages pages(AssetsDirectory(), session.atlas());
    std::string error;
    if (!RenderScreenshot(engine, options.width, options.height, options.screenshot, pages.Loader(), error)) {
        std::fprintf(stderr, "farm: no screenshot: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

void RunAutoplay(AppSession& session, const RunnerOptions& options) {
    Engine& engine = session.engine();
    BotPilot pilot(MenuGames(engine.sceneList()), true);
    const double until = options.seconds.value_or(kAutoplayLimitSeconds);
    double backInMenuAt = -1;
    bool playedAGame =
        false;  // a game scene was on the screen: from the title or the menu, the bots choose one
    while (engine.time() < until && !engine.QuitRequested()) {
        session.DisplayFrame([&] { pilot.Act(engine); });
        if (options.seconds) continue;
        playedAGame = playedAGame || engine.activeScene().buildIndex() > kMenuIndex;
        if (backInMenuAt < 0 && playedAGame && engine.activeScene().buildIndex() == kMenuIndex)
            backInMenuAt = engine.time();
        if (backInMenuAt >= 0 && engine.time() - backInMenuAt >= kMenuLingerSeconds) break;
    }
}

// A scene that is not in the build list is a mistake to say, not a title shown instead.
bool KnownScene(const std::string& scene) {
    if (scene.empty()) return true;
    const SceneList list = MakeSceneCatalog();
    if (list.IndexOf(scene) >= 0) return true;
    std::string names;
    for (int i = 0; i < list.size(); ++i) names += " " + list.at(i).name;
    std::fprintf(stderr, "farm: no scene %s in the build list; the scenes are:%s\n", scene.c_str(),
                 names.c_str());
    return false;
}
}  // namespace

int RunHeadless(const RunnerOptions& options) {
    if (!KnownScene(options.scene)) return 2;
    if (options.monkeySeconds) return RunMonkey(options);
    if (options.bench) return RunSceneBench(options);
    if (options.tour && !options.scene.empty()) {
        std::fprintf(stderr, "farm: --tour starts at the title; leave out --scene\n");
        return 2;
    }
    if (options.followHints) return RunFollowTour(options);
    AppSession session(options);
    Engine& engine = session.engine();

    if (options.trace)
        engine.events().SetPrinter(
            [](const LoggedEvent& e) { std::printf("%s\n", EventLog::Format(e).c_str()); });
    if (options.tour) {
        // The long frame is the one a tablet woken from sleep gives the game, and like that one
        // it runs a few ticks only: said once, so that nobody believes the games sat through all
        // of it.
        const int most = EngineConfig{}.maxTicksPerDisplayFrame;
        if (options.stallSeconds > most * Engine::kTickSeconds)
            std::printf(
                "tour: a stall of %g s is one display frame, of which the engine plays %d ticks (%.3f s), "
                "as it does every long frame\n",
                options.stallSeconds, most, most * Engine::kTickSeconds);
        const TourPlan plan{.laps = options.laps,
                            .stallSeconds = options.stallSeconds,
                            .restingFinger = options.restingFinger,
                            .followHints = false,
                            .scene = {}};
        return TourRunner(session, stdout, plan).Run();
    }

    // The title runs first, unseen, so that the app manager exists; then straight to the scene.
    session.Start(options.scene);
    if (!options.scene.empty()) engine.Frame(Engine::kTickSeconds);
    if (!options.screenshot.empty()) return TakeScreenshot(session, options);
    if (options.autoplay)
        RunAutoplay(session, options);
    else
        session.PlayFor(options.seconds.value_or(10.0));
    std::fflush(stdout);
    return 0;
}

}  // namespace farm
