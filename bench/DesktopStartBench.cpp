// The desktop game's start: from the moment the runner begins loading until its first frame is
// on screen, with the real art, sounds and title scene; and the memory the process holds then.
// Runs on SDL's offscreen driver when no display is named, so it works on a CI machine. Run it
// alone (--benchmark_filter=DesktopStart) for a cold start.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DesktopRunner.h"

namespace farm {
namespace {

// The most resident memory the process has held, in MB: the window, the atlas and the title.
double PeakResidentMb() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status) && std::sscanf(line, "VmHWM: %ld kB", &kb) != 1) {
    }
    std::fclose(status);
    return kb / 1024.0;
}

void BM_DesktopStartToFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        DesktopApp app;
        if (RunDesktop(RunnerOptions{}, app, 1) != 0) {
            state.SkipWithError("no window could be opened");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(app.firstFrameShownAt() - start).count());
    }
    state.counters["peak_resident_MB"] = PeakResidentMb();
}
// One start per process: a second one would find the driver loaded and its shaders compiled.
BENCHMARK(BM_DesktopStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace farm
