// The desktop game's start: from the moment the runner begins loading until its first frame is
// on screen, with the real art, sounds and title scene; and the memory the process holds then.
// Runs on SDL's offscreen driver when no display is named, so it works on a CI machine. Run it
// alone (--benchmark_filter=DesktopStart) for a cold start. For scale: with Mesa's llvmpipe, a
// bare SDL window with an OpenGL ES context holds about 70 MB, and compiling and first using
// the renderer's two programs about 25 MB more, before any art.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DesktopRunner.h"
#include "PeakResident.h"
#include "StartTimeline.h"

namespace farm {
namespace {

// Enough frames for the title's art to have come in after the first picture.
constexpr long kFrames = 30;

void BM_DesktopStartToFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        DesktopApp app;
        if (RunDesktop(RunnerOptions{}, app, kFrames) != 0) {
            state.SkipWithError("no window could be opened");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(app.firstFrameShownAt() - start).count());
    }
    state.counters["peak_resident_MB"] = PeakResidentMb();
    // The breakdown: each step's own milliseconds, in the order of the start.
    double last = 0;
    for (const auto& [step, at] : StartTimeline::Steps()) {
        state.counters["ms " + step] = (at - last) * 1000;
        last = at;
    }
}
// One start per process: a second one would find the driver loaded and its shaders compiled.
BENCHMARK(BM_DesktopStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace farm
