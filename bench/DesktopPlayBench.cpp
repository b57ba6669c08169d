// The desktop game at play, in its real window, for a fixed time in each of: the title and the
// menu left alone, a finger dragging in the tuber field, the catch game played by its bot, and
// the hay-cart run, whose scrolling redraws the whole window every frame; every scene of the
// build list left alone (BM_PlayLeftAlone/<scene>, measured from 10 s after it opened: what a
// machine pays for a game a child walked away from); and, as the floor, a bare SDL window with
// an OpenGL ES context drawing one quad a frame (BM_PlayBareWindow).
// What a parent's machine pays for it: the process's CPU time per second of play (1.0 is one
// whole core, the GL driver's threads included), the frames that reached the screen, the
// pixels filled per frame, and the peak resident memory of the scene.
//
// BM_PlayEveryScene is a long session: every scene in turn, twice, with the menu between; the
// menu must hold no more the second time round.
//
// Runs on SDL's offscreen driver unless a display is named (SDL_VIDEODRIVER=x11 under Xvfb),
// at 1280x800. FARM_PLAY_SECONDS sets the time per scene (default 8), FARM_PLAY_SIZE the
// window's size (WIDTHxHEIGHT).
//
// Where a window's memory goes, on Mesa's llvmpipe at 1280x800 (MB resident at the peak; each
// case alone in its process). The bare window: 99 under GLX, 95 under EGL, 90 offscreen, of
// which the driver's libraries' code is about 68 (libLLVM alone 55), its context and window 7-9,
// the GLSL compiler's built-in functions 6. Above that, in the menu (the largest pages):
//   the art's textures            16   pages decoded at the window's scale (0.75 here): the
//                                      menu's, the shell's and the mascot's pages
//   the renderer's own copy        0   only where the back buffer's pixels are unknown
//   EGL's read-back buffers        0.5 a strip of rows at a time
//   the sprite programs            2.8 one vertex shader for the three
//   the driver's shader variants   4.4 compiled as frames first use each state
//   and command bins
//   the stencil (EGL asks for it)  1.9
//   our code and libraries         2.5 file-backed: box2d, libpng, the game
//   the music                    < 0.5 the title's loop measured (its notes, what rings over its
//                                      seam, its level) and a block of 4096 samples made at a
//                                      time as it is heard
//   the sounds                     0.2 synthesized when first played
// The music, before -> then -> now. A loop was made in a buffer of doubles for the whole loop
// (17-19 MB) beside its samples, and every loop made was kept; a game left alone made its loop
// while the title's was still being made on its own thread, so the two makings' buffers (36 MB)
// met at the peak, and both loops' samples stayed. Then a loop was made in blocks of 4096
// samples (measured once, written once at its level) and let go once the music had moved on
// and it had faded out, so a game held its own loop's 16-bit samples alone (4.2-4.9 MB, twice
// over in a crossfade). Now the desktop does not hold those either: the loop is only measured
// on its thread, and each of the mixer's loop voices makes its samples a block at a time in the
// audio callback (some 80 us of a 23 ms callback, the longest 0.6 ms when a block is made: 0.3 %
// of a core at rest, measured in BM_MixMusicUnderTwoEffects). The samples are the same, sample
// for sample. The web still makes the whole loop and hands it to the browser.
// Over a long session glibc kept the holes of freed textures (the menu held 10 MB more each
// round; now none), and on the offscreen driver llvmpipe gathered frame after frame of
// commands before drawing any, as a pbuffer's swap does not even flush (a game peaked at 173;
// now 108-120). The peaks, GLX / EGL, before the music came in -> with it -> then -> now:
//   the bare window          99 / 95
//   the menu left alone      121 / 121 -> 143 / 142 -> 127 / 127 -> 123 / 123
//   the title left alone                -> 132 / 131 -> 116 / 115 -> 112 / 112
//   a game left alone        110-122 / 110-121 -> 148-158 / 148-158 -> 119-126 / 118-125
//                            -> 115-121 / 114-120 (MiniGame2-2 the highest, then MiniGame3)
//                            -> 112-120 / 112-119 (the gauges' and the washing stage's art on
//                               pages of their own: the picking game and the tuber field no
//                               longer hold the other stage's backdrop and bar)
//   every scene twice over   122 / 121 -> 146 / 145 -> 133 / 132 (the menu 136 -> 127, no growth)
// What is left over the bare window is mostly the art itself (the menu's 16 MB at this size),
// the driver's shader variants and the programs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Bot.h"
#include "BotPilot.h"
#include "CommandLine.h"
#include "DesktopRunner.h"
#include "Engine.h"
#include "PeakResident.h"
#include "PlantedTuber.h"
#include "PlayMeasures.h"
#include "RestWatch.h"
#include "Scene.h"
#include "SceneCatalog.h"

namespace farm {
namespace {

// The window's size: FARM_PLAY_SIZE (WIDTHxHEIGHT), 1280x800 without it.
bool PlaySize(int& width, int& height) {
    width = 1280, height = 800;
    const char* text = std::getenv("FARM_PLAY_SIZE");
    return !text || ParseSize(text, width, height);
}

using Player = std::function<void(Engine&)>;

// Presses a tuber and keeps the finger on it, circling, as a child testing the field would.
Player DragInTheField() {
    auto finger = std::make_shared<Finger>();
    auto grip = std::make_shared<Vec2>();
    return [finger, grip](Engine& engine) {
        if (engine.activeScene().name() != "MiniGame2") return;
        if (!finger->isDown()) {
            for (PlantedTuber* tuber : engine.FindAll<PlantedTuber>()) {
                *grip = tuber->object().position().xy() + Vec2{0, 0.4f};
                finger->Down(engine, *grip);
                return;
            }
            return;
        }
        const float angle = static_cast<float>(engine.time() * 3);
        finger->MoveTo(engine, *grip + Vec2{0.3f * std::cos(angle), 0.15f * std::sin(angle)});
    };
}

Player BotPlays(const std::string& game) {
    auto pilot = std::make_shared<BotPilot>(std::vector<std::string>{game}, true);
    return [pilot](Engine& engine) { pilot->Act(engine); };
}

// `settle`: seconds of play before the clock starts (a menu left alone comes to rest first).
void PlayScene(benchmark::State& state, const std::string& scene, Player play, double settle = 0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const double seconds = PlaySeconds();
    for (auto _ : state) {
        ResetPeakResident();
        DesktopApp app;
        using Clock = std::chrono::steady_clock;
        Clock::time_point start{}, end{};
        double cpuAtStart = 0, residentAtEnd = 0;
        long frames = 0;
        const long startFrame = 60 + static_cast<long>(settle * 60);
        bool sceneAsked = false;
        RunnerOptions options;
        if (!PlaySize(options.width, options.height)) {
            state.SkipWithError("FARM_PLAY_SIZE is not WIDTHxHEIGHT (say 1920x1080)");
            return;
        }
        // The clock starts once the scene is up and its art is in, so the start is not counted.
        const Player frame = [&](Engine& engine) {
            if (!sceneAsked && !scene.empty() && engine.activeScene().name() != scene) {
                engine.LoadScene(scene);
                sceneAsked = true;
            }
            ++frames;
            if (frames == startFrame) {
                start = Clock::now();
                cpuAtStart = ProcessCpuSeconds();
            }
            if (frames > 60 && play) play(engine);
            if (frames > startFrame && Clock::now() - start >= std::chrono::duration<double>(seconds)) {
                end = Clock::now();
                residentAtEnd = ResidentMb();
                engine.Quit();
            }
        };
        long presentedAtStart = 0;
        double filledAtStart = 0, redrawnAtStart = 0;
        const Player counted = [&](Engine& engine) {
            if (frames == startFrame - 1) {
                presentedAtStart = app.drawTotals().framesPresented;
                filledAtStart = app.drawTotals().pixelsFilled;
                redrawnAtStart = app.drawTotals().pixelsRedrawn;
            }
            frame(engine);
        };
        if (RunDesktop(options, app, 0, counted) != 0 || end == Clock::time_point{}) {
            state.SkipWithError("no window could be opened");
            return;
        }
        const double wall = std::chrono::duration<double>(end - start).count();
        const double cpu = ProcessCpuSeconds() - cpuAtStart;
        const long presented = app.drawTotals().framesPresented - presentedAtStart;
        state.SetIterationTime(wall);
        static const char* const kKinds[] = {"unknown pixels", "EGL buffer age", "GLX buffer age",
                                             "EGL preserved",  "single buffer",  "GLX copy-sub-buffer",
                                             "X11 put by hand"};
        state.SetLabel(kKinds[static_cast<int>(app.backBufferKind())]);
        state.counters["cpu_per_s"] = cpu / wall;
        state.counters["frames_per_s"] = (frames - startFrame) / wall;
        state.counters["presented_per_s"] = presented / wall;
        state.counters["Mpixels_per_frame"] =
            (app.drawTotals().pixelsFilled - filledAtStart) / std::max(1L, frames - startFrame) / 1e6;
        state.counters["Mpixels_redrawn_per_frame"] =
            (app.drawTotals().pixelsRedrawn - redrawnAtStart) / std::max(1L, frames - startFrame) / 1e6;
        state.counters["peak_resident_MB"] = PeakResidentMb();
        state.counters["resident_MB"] = residentAtEnd;  // what the scene holds once it has played
    }
}

void BM_PlayTitleIdle(benchmark::State& state) {
    PlayScene(state, "", nullptr);
}
void BM_PlayMenuIdle(benchmark::State& state) {
    // Left alone: measured once it has come to rest, as a menu a child walked away from is.
    PlayScene(state, "Menu", nullptr, RestWatch::kQuietSeconds + 3);
}
void BM_PlayDragInTheField(benchmark::State& state) {
    PlayScene(state, "MiniGame2", DragInTheField());
}
void BM_PlayCatchByBot(benchmark::State& state) {
    PlayScene(state, "CatchTheFruit", BotPlays("CatchTheFruit"));
}
// The run scrolls the whole field every frame: each frame is drawn whole, the worst case.
void BM_PlayCartRunByBot(benchmark::State& state) {
    PlayScene(state, "MiniGame5-2", BotPlays("MiniGame5-2"));
}
// Each scene loaded in the real window and left alone, measured from 10 s after it opened.
constexpr double kLeftAloneFor = 10;
void PlayLeftAlone(benchmark::State& state, const std::string& scene) {
    PlayScene(state, scene == "Title" ? "" : scene, nullptr, kLeftAloneFor);
}
const bool kLeftAloneRegistered = [] {
    const SceneList list = MakeSceneCatalog();
    for (int i = 0; i < list.size(); ++i) {
        const std::string scene = list.at(i).name;
        if (scene == "Menu") continue;  // BM_PlayMenuIdle
        benchmark::RegisterBenchmark(("BM_PlayLeftAlone/" + scene).c_str(), PlayLeftAlone, scene)
            ->UseManualTime()
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
    return true;
}();

// A long session: every scene of the build list in turn, a few seconds each with the menu
// between, twice over. What the window holds on the menu must not grow from one round to the
// next: the pages of scenes that are gone are let go (the shell's and the mascot's stay).
void BM_PlayEveryScene(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    constexpr long kFramesPerScene = 120;
    constexpr int kRounds = 2;
    std::vector<std::string> scenes;
    const SceneList list = MakeSceneCatalog();
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).name != "Title" && list.at(i).name != "Menu") scenes.push_back(list.at(i).name);
    for (auto _ : state) {
        ResetPeakResident();
        DesktopApp app;
        RunnerOptions options;
        if (!PlaySize(options.width, options.height)) {
            state.SkipWithError("FARM_PLAY_SIZE is not WIDTHxHEIGHT (say 1920x1080)");
            return;
        }
        long frames = 0;
        size_t visit = 0;  // the menu, then a scene, then the menu again...
        const size_t visits = scenes.size() * 2 * kRounds + 1;
        std::vector<double> onTheMenu;  // resident at the end of each stay on the menu
        const auto start = std::chrono::steady_clock::now();
        const Player frame = [&](Engine& engine) {
            if (++frames % kFramesPerScene != 0) return;
            if (visit % 2 == 0) onTheMenu.push_back(ResidentMb());
            if (++visit == visits) return engine.Quit();
            engine.LoadScene(visit % 2 ? scenes[(visit / 2) % scenes.size()] : "Menu");
        };
        if (RunDesktop(options, app, 0, frame) != 0 || onTheMenu.size() < 2) {
            state.SkipWithError("no window could be opened");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const size_t perRound = scenes.size();
        state.counters["menu_first_round_MB"] = onTheMenu[perRound];
        state.counters["menu_last_round_MB"] = onTheMenu.back();
        state.counters["menu_growth_MB"] = onTheMenu.back() - onTheMenu[perRound];
        state.counters["peak_resident_MB"] = PeakResidentMb();
    }
}
BENCHMARK(BM_PlayEveryScene)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK(BM_PlayTitleIdle)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_PlayMenuIdle)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_PlayDragInTheField)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_PlayCatchByBot)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_PlayCartRunByBot)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace farm
