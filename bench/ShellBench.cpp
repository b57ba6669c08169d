// Shell and whack-a-rabbit benchmarks: the busiest frames these scenes have, with the draw list
// built as a renderer would ask for it.
#include <benchmark/benchmark.h>

#include "AppSession.h"
#include "GameManager.h"
#include "WhackManager.h"

namespace farm {
namespace {

RunnerOptions Headless() {
    RunnerOptions options;
    options.headless = true;
    return options;
}

void FrameAndDraw(benchmark::State& state, AppSession& session) {
    for (auto _ : state) {
        session.Frame();
        benchmark::DoNotOptimize(session.engine().BuildDrawList());
    }
}

// The win of whack-a-rabbit: the confetti falling over the meadow, every piece keyed.
void BM_WhackWinWithConfetti(benchmark::State& state) {
    AppSession session(Headless());
    session.Start("MiniGame9");
    session.RunFor(2);
    WhackManager::instance->score = 101;
    session.RunFor(1.5);
    // The win sequence would leave for the menu after 3 s; keep it on the confetti.
    WhackManager::instance->StopAllRoutines();
    FrameAndDraw(state, session);
}
BENCHMARK(BM_WhackWinWithConfetti);

// The menu with its breathing buttons, the idle rabbit and the trees.
void BM_MenuFrame(benchmark::State& state) {
    AppSession session(Headless());
    session.Start("Menu");
    session.RunFor(1);
    FrameAndDraw(state, session);
}
BENCHMARK(BM_MenuFrame);

// A transition closing: the overlay's iris and cover are keyed every frame.
void BM_TransitionFrame(benchmark::State& state) {
    AppSession session(Headless());
    session.Start("Menu");
    session.RunFor(1);
    for (auto _ : state) {
        state.PauseTiming();
        GameManager::instance->GetComponent<Animator>()->Play("CutIn", 0);
        state.ResumeTiming();
        session.Frame();
        benchmark::DoNotOptimize(session.engine().BuildDrawList());
    }
}
BENCHMARK(BM_TransitionFrame);

}  // namespace
}  // namespace farm
