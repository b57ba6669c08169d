// Music benchmarks: what making a loop costs, whole (the desktop's thread) and in the pieces the
// web makes one a frame, and what the mixer's music adds to an audio callback (the desktop's
// made as it is heard).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AssetsDirectory.h"
#include "AudioMixer.h"
#include "SoundBank.h"
#include "SoundSynth.h"
#include "TextWords.h"

namespace farm {
namespace {

std::string Recipe(const std::string& loop) {
    std::string text;
    ReadWholeFile(AssetsDirectory() + "/sounds/" + loop + ".music", text);
    return text;
}

// A whole loop at the desktop's rate (arg 0) and at the web's (arg 1).
void BM_MakeTitleLoop(benchmark::State& state) {
    const std::string recipe = Recipe("title");
    const int rate = state.range(0) == 0 ? 44100 : 22050;
    for (auto _ : state) benchmark::DoNotOptimize(Synthesize(recipe, rate));
}
BENCHMARK(BM_MakeTitleLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The longest of the pieces one frame makes on the web (SoundBank::kLoopWorkPerCall), which is
// what a frame may lose to the music; the counter is the number of pieces.
void BM_LongestPieceOfTheTitleLoop(benchmark::State& state) {
    const std::string recipe = Recipe("title");
    for (auto _ : state) {
        ClipMaker maker(recipe, 22050);
        double longest = 0;
        int pieces = 0;
        bool done = false;
        while (!done) {
            const auto start = std::chrono::steady_clock::now();
            done = maker.Make(SoundBank::kLoopWorkPerCall);
            longest = std::max(
                longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            ++pieces;
        }
        state.SetIterationTime(longest);
        state.counters["pieces"] = pieces;
    }
}
BENCHMARK(BM_LongestPieceOfTheTitleLoop)->UseManualTime()->Unit(benchmark::kMillisecond);

std::unique_ptr<MeasuredLoop> MeasuredTitle() {
    ClipMaker maker(Recipe("title"), 44100, LoopMaking::Measured);
    maker.Make(SIZE_MAX);
    return maker.TakeMeasuredLoop();
}

// One audio callback's worth (1024 samples) with the music and two effects sounding: the loop
// held whole (arg 0), or made as it is heard, as the desktop plays it (arg 1: a quarter of the
// callbacks make a block of 4096).
void BM_MixMusicUnderTwoEffects(benchmark::State& state) {
    std::string error;
    const std::vector<int16_t> loop = Synthesize(Recipe("title"), 44100, &error);
    const auto measured = MeasuredTitle();
    const std::vector<int16_t> effect(44100 * 60, 1000);
    AudioMixer mixer(44100);
    if (state.range(0) == 0)
        mixer.PlayLoop(loop, 0.25f, 0);
    else
        mixer.PlayLoop(*measured, 0.25f, 0);
    mixer.Play(effect, 1, 1);
    mixer.Play(effect, 2, 1);
    std::vector<int16_t> out(1024);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixMusicUnderTwoEffects)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The longest audio callback (1024 samples, 23 ms of sound) over a whole round of the title's
// loop made as it is heard: what stands between the music and an underrun.
void BM_LongestCallbackOfTheTitleLoop(benchmark::State& state) {
    const auto measured = MeasuredTitle();
    std::vector<int16_t> out(1024);
    for (auto _ : state) {
        AudioMixer mixer(44100);
        mixer.PlayLoop(*measured, 0.25f, 0);
        double longest = 0;
        for (size_t mixed = 0; mixed < measured->frames(); mixed += out.size()) {
            const auto start = std::chrono::steady_clock::now();
            mixer.Mix(out.data(), int(out.size()));
            longest = std::max(
                longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        benchmark::DoNotOptimize(out.data());
        state.SetIterationTime(longest);
    }
}
BENCHMARK(BM_LongestCallbackOfTheTitleLoop)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace farm
