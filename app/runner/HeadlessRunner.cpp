#include "HeadlessRunner.h"

#include <cstdio>

#include "Engine.h"
#include "Monkey.h"
#include "SceneBench.h"
#include "SceneCatalog.h"

namespace farm {

namespace {
bool AnswerUnavailable(const RunnerOptions& o) {
    const char* missing = o.autoplay ? "--autoplay" : o.tour ? "--tour" : !o.screenshot.empty() ? "--screenshot"
                          : o.ads != "local" ? "--ads" : nullptr;
    if (!missing) return false;
    std::fprintf(stderr, "farm: %s is not available yet\n", missing);
    return true;
}
}  // namespace

int RunHeadless(const RunnerOptions& options) {
    if (options.monkeySeconds) return RunMonkey(options);
    if (options.bench) return RunSceneBench(options);
    if (AnswerUnavailable(options)) return 2;
    EngineConfig config;
    config.seed = options.seed;
    config.screenWidth = options.width;
    config.screenHeight = options.height;
    Engine engine(MakeSceneCatalog(), config);
    if (options.trace)
        engine.events().SetPrinter([](const LoggedEvent& e) { std::printf("%s\n", EventLog::Format(e).c_str()); });

    engine.Start(0);
    // The title runs first, unseen, so that the app manager exists; then straight to the scene.
    if (!options.scene.empty()) engine.LoadScene(options.scene);

    const double dt = 1.0 / options.fps;
    const long frames = static_cast<long>(options.seconds.value_or(10.0) * options.fps + 0.5);
    for (long i = 0; i < frames && !engine.QuitRequested(); ++i) engine.Frame(dt);
    std::fflush(stdout);
    return 0;
}

}  // namespace farm
