/*
 * Plays each scene of the catalogue in turn and prints what its frames cost. Every scene gets a
 * session of its own, is loaded and built in one first frame, then runs under its bot, if it has
 * one, while each display frame is timed. The table row is printed as soon as a scene is done, but
 * the phase figures are kept until all have run, so they come as a second table.
 */
#include "SceneBench.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "AppSession.h"
#include "Bot.h"
#include "Engine.h"
#include "FrameProfile.h"
#include "SceneCatalog.h"

namespace farm {

namespace {
// Counts only the time this thread spends on a processor, so waiting and other threads' work stay
// out. Only the difference between two calls means anything.
double ThreadCpuSeconds() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

struct SceneFigures {
    std::string name;
    double medianUs = 0, worstUs = 0, buildMs = 0;
    size_t frames = 0;
    FrameProfile profile;  // the frames played, phase by phase
};

// The figures stay at zero when no frame was timed, for instance with zero seconds.
SceneFigures Measure(const RunnerOptions& options, int index, double seconds) {
    AppSession session(options);
    Engine& engine = session.engine();
    engine.Start(0);
    engine.LoadScene(index);
    engine.Frame(Engine::kTickSeconds);
    SceneFigures f;
    f.name = engine.sceneList().at(index).name;
    f.buildMs = engine.lastBuildSeconds() * 1000;

    const BotFactory makeBot = engine.sceneList().at(index).makeBot;
    std::unique_ptr<Bot> bot = makeBot ? makeBot() : nullptr;
    std::vector<double> times;
    engine.ResetProfile();  // the build's frame is counted in buildMs
    // The limit is in the engine's time, not the wall clock. The loop also stops once another
    // scene is active, so its later frames don't count towards this one.
    const double until = engine.time() + seconds;
    // Display frames at --fps, the bot acting before each tick as in the tour: what one frame
    // of that display costs.
    while (engine.time() < until && engine.activeScene().buildIndex() == index) {
        const double before = ThreadCpuSeconds();
        engine.DisplayFrame(1.0 / options.fps, [&] {
            if (bot) bot->Act(engine);
        });
        times.push_back((ThreadCpuSeconds() - before) * 1e6);
    }
    f.profile = engine.profile();
    if (times.empty()) return f;
    std::sort(times.begin(), times.end());
    // The times are sorted by now. With an even count this is the upper of the middle two: index 2
    // of 4.
    f.medianUs = times[times.size() / 2];
    f.worstUs = times.back();
    f.frames = times.size();
    return f;
}

// Where each scene's frame goes: the mean of every phase in us, and the worst phase seen.
void PrintProfiles(const std::vector<SceneFigures>& scenes) {
    std::printf("\nphases (mean us per frame; wall clock, so a little above the CPU time)\n%-16s", "scene");
    for (int p = 0; p < FrameProfile::kPhases; ++p)
        std::printf(" %9s", PhaseName(static_cast<FramePhase>(p)));
    std::printf(" %16s\n", "worst phase us");
    for (const SceneFigures& f : scenes) {
        std::printf("%-16s", f.name.c_str());
        int worst = 0;
        for (int p = 0; p < FrameProfile::kPhases; ++p) {
            const auto phase = static_cast<FramePhase>(p);
            std::printf(" %9.2f", f.profile.Mean(phase) * 1e6);
            // Strictly greater, so on a tie the earlier phase is named.
            if (f.profile[phase].worst > f.profile[static_cast<FramePhase>(worst)].worst) worst = p;
        }
        const auto phase = static_cast<FramePhase>(worst);
        std::printf(" %9s %6.1f\n", PhaseName(phase), f.profile[phase].worst * 1e6);
    }
}
}  // namespace

int RunSceneBench(const RunnerOptions& options) {
    const SceneList catalog = MakeSceneCatalog();
    std::printf("targets: median frame under 50 us, worst under 1000 us, build under 5 ms\n");
    std::printf("%-16s %8s %12s %12s %10s\n", "scene", "frames", "median us", "worst us", "build ms");
    std::vector<SceneFigures> scenes;
    for (int i = 0; i < catalog.size(); ++i) {
        // The reference holds only until the next emplace_back, which may move the elements.
        const SceneFigures& f = scenes.emplace_back(Measure(options, i, options.seconds.value_or(30)));
        std::printf("%-16s %8zu %12.1f %12.1f %10.2f\n", f.name.c_str(), f.frames, f.medianUs, f.worstUs,
                    f.buildMs);
    }
    PrintProfiles(scenes);
    // The targets are printed for the reader and not checked, so slow scenes don't change the exit
    // code.
    return 0;
}

}  // namespace farm
