#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>

#include "AppSettings.h"
#include "Camera.h"
#include "CommandLine.h"
#include "DesktopApp.h"
#include "DesktopRunner.h"
#include "Engine.h"
#include "FrameProbe.h"
#include "RunFarm.h"
#include "ScopedEnv.h"
#include "SpriteRenderer.h"
#include "TempPath.h"

namespace farm {
namespace {

using testing::FrameProbe;

class DesktopAppTest : public ::testing::Test {
protected:
    // Must be set before Run, so that the window opens without a real display. A test may still
    // replace it in its body, as the one without a display does; TearDown removes either value.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

    // A title scene with a camera, one sprite and the probe.
    SceneList Scenes() {
        SceneList scenes;
        // The builder captures the fixture, which outlives the Engine because the Engine is a
        // local of Run.
        scenes.Add("Title", [this](Scene& scene) {
            Object& camera = scene.CreateObject("Main Camera");
            camera.tag = "MainCamera";
            camera.AddComponent<Camera>();
            scene.CreateObject("Sprite").AddComponent<SpriteRenderer>("some_art");
            scene.CreateObject("Probe").AddComponent<FrameProbe>().onFrame = [this](Engine& e) {
                OnFrame(e);
            };
        });
        return scenes;
    }

    // Each display frame one tick (unless `measured`: the frames' own times), so that what
    // each frame saw is what one tick saw.
    int Run(long frames, bool measured = false) {
        Engine engine(Scenes());
        DesktopOptions options;
        options.maxFrames = frames;
        options.frameSeconds = measured ? 0 : Engine::kTickSeconds;
        options.beforeFrame = [this](Engine& e) { _ticksBefore.push_back(e.frameCount()); };
        options.artFollowsScreen = [this](int width, int height) {
            _artTold.push_back({width, height});
            return false;
        };
        const int status = _app.Run(engine, options);
        _ticksBefore.push_back(engine.frameCount());
        return status;
    }

    // What each frame saw, and what it does next.
    struct Seen {
        // Plain copies, since the Engine they were read from is gone by the time the test looks at
        // them.
        int screenWidth, screenHeight;
        std::vector<Touch> touches;
        bool primaryDown, backPressed;
        double deltaTime;
    };
    void OnFrame(Engine& e) {
        const Input& in = e.input();
        bool down = false;
        for (const PointerEdge& edge : in.PointerEdges()) down = down || edge.down;
        _seen.push_back(
            {e.screenWidth(), e.screenHeight(), in.Touches(), down, in.BackPressed(), e.deltaTime()});
        // The record is pushed first, so frames count from 1: during frame n the newest entry is
        // _seen[n - 1]. An event queued in frame 1 is therefore looked for in _seen[1], the second
        // frame.
        if (_act) _act(static_cast<int>(_seen.size()), e);
    }

    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // value on error. A failed ASSERT leaves just this helper; the loop goes on.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x, e.button.y = y;
        // The window is found through the current GL context, so this works only while the loop
        // has one, as inside _act.
        e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        return e;
    }
    // SDL gives finger positions as fractions of the window, unlike the mouse's pixels: 0.5, 0.25
    // in a 1280 x 720 window is the point 640, 180.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.keysym.sym = key;
        return e;
    }
    // The default id is worked out at each call, on the calling thread. A caller on a thread
    // without the GL context has to pass the id.
    static SDL_Event WindowEvent(Uint8 what, Uint32 windowId = SDL_GetWindowID(SDL_GL_GetCurrentWindow())) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = windowId;
        return e;
    }

    DesktopApp _app;
    std::vector<Seen> _seen;
    std::vector<uint64_t> _ticksBefore;         // ticks run before each display frame, and at the end
    std::vector<std::pair<int, int>> _artTold;  // the sizes the art was told to follow
    std::function<void(int frame, Engine&)> _act;
};

TEST_F(DesktopAppTest, OpensA16By9WindowAndRunsTheEngineAtItsSize) {
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(Run(3), 0);
    EXPECT_EQ(_app.framesShown(), 3);
    EXPECT_GT(_app.firstFrameShownAt(), before);
    ASSERT_EQ(_seen.size(), 3u);
    EXPECT_EQ(_seen[0].screenWidth, 1280);
    EXPECT_EQ(_seen[0].screenHeight, 720);
}

// The scene holds still: only its first frame reaches the window, the loop runs on at its pace.
TEST_F(DesktopAppTest, AStillSceneIsPresentedOnceAndAgainWhenTheWindowIsExposed) {
    _act = [](int frame, Engine&) {
        if (frame == 4) Push(WindowEvent(SDL_WINDOWEVENT_EXPOSED));
    };
    EXPECT_EQ(Run(8), 0);
    EXPECT_EQ(_app.framesShown(), 8);
    // One for the first frame and one for the exposure. framesShown still counts all 8, whether or
    // not anything was presented.
    EXPECT_EQ(_app.drawTotals().framesPresented, 2);
    ASSERT_EQ(_seen.size(), 8u);
    for (const Seen& frame : _seen) EXPECT_LE(frame.deltaTime, 0.1);
}

TEST_F(DesktopAppTest, MouseIsFingerZeroAndTouchesGetTheirOwnIds) {
    _act = [](int frame, Engine&) {
        if (frame == 1) {
            Push(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
            // What SDL makes of a touch for programs that only read the mouse: not a second press.
            Push(MouseButton(SDL_MOUSEBUTTONDOWN, 600, 600, SDL_TOUCH_MOUSEID));
            // SDL's own ids are arbitrary numbers; the engine is expected to hand out 1 and 2 in
            // the order the fingers land.
            Push(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
            Push(Finger(SDL_FINGERDOWN, 78, 0.75f, 0.5f));
        }
        if (frame == 2) {
            Push(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
            Push(MouseButton(SDL_MOUSEBUTTONUP, 100, 200));
        }
    };
    EXPECT_EQ(Run(4), 0);
    ASSERT_EQ(_seen.size(), 4u);
    EXPECT_TRUE(_seen[1].primaryDown);
    ASSERT_EQ(_seen[1].touches.size(), 3u);
    EXPECT_EQ(_seen[1].touches[0].fingerId, Input::kMouse);
    EXPECT_EQ(_seen[1].touches[0].position, Vec2(100, 200));
    EXPECT_EQ(_seen[1].touches[1].fingerId, 1);
    EXPECT_EQ(_seen[1].touches[1].position, Vec2(640, 180));
    EXPECT_EQ(_seen[1].touches[2].fingerId, 2);
    EXPECT_EQ(_seen[1].touches[2].position, Vec2(960, 360));
    // The mouse and the first finger were let go in frame 2. The finger that stays down keeps id 2
    // and does not move up into the free 1.
    ASSERT_EQ(_seen[3].touches.size(), 1u);
    EXPECT_EQ(_seen[3].touches[0].fingerId, 2);
}

TEST_F(DesktopAppTest, EscapeIsTheBackKey) {
    _act = [](int frame, Engine&) {
        if (frame == 1) Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    };
    Run(3);
    ASSERT_EQ(_seen.size(), 3u);
    EXPECT_FALSE(_seen[0].backPressed);
    EXPECT_TRUE(_seen[1].backPressed);
    // No key-up was sent: the press lasts one frame by itself.
    EXPECT_FALSE(_seen[2].backPressed);
}

TEST_F(DesktopAppTest, LosingFocusLetsGoOfEverything) {
    _act = [](int frame, Engine&) {
        if (frame == 1) Push(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
        if (frame == 2) Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    };
    Run(5);
    ASSERT_EQ(_seen.size(), 5u);
    EXPECT_EQ(_seen[1].touches.size(), 1u);
    // The button is never released by an event, so an empty list here can only come from the loss
    // of focus.
    EXPECT_TRUE(_seen[4].touches.empty());
}

TEST_F(DesktopAppTest, EngineQuitAndWindowCloseEndTheLoopCleanly) {
    _act = [](int frame, Engine& e) {
        if (frame == 2) e.Quit();
    };
    EXPECT_EQ(Run(100), 0);
    // The frame that asks to quit is still shown, and the limit of 100 is not what ends the loop.
    EXPECT_EQ(_app.framesShown(), 2);

    // _act's frame number is the size of _seen. Left at 2 entries, the second run would begin at
    // frame 3, never match frame 2 and go on to the limit.
    _seen.clear();
    _act = [](int frame, Engine&) {
        if (frame == 2) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            Push(quit);
        }
    };
    EXPECT_EQ(Run(100), 0);
    EXPECT_EQ(_app.framesShown(), 2);
}

TEST_F(DesktopAppTest, MinimisedWindowPausesAndTheTimeAwayIsNotGameTime) {
    _act = [](int tick, Engine&) {
        if (tick != 2) return;
        Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
        // Comes back a while later, from outside the loop.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
        static Uint32 windowId;
        windowId = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_AddTimer(
            300,
            [](Uint32, void*) -> Uint32 {
                Push(WindowEvent(SDL_WINDOWEVENT_RESTORED, windowId));
                return 0;
            },
            nullptr);
    };
    EXPECT_EQ(Run(6, true), 0);
    ASSERT_EQ(_ticksBefore.size(), 7u);
    // The display frame after the one that saw the second tick follows the pause: 300 ms away
    // would be the most ticks a frame runs, the time of one frame is one tick at most.
    size_t paused = 0;
    while (paused + 1 < _ticksBefore.size() && _ticksBefore[paused + 1] < 2) ++paused;
    ASSERT_LT(paused + 2, _ticksBefore.size());
    EXPECT_LE(_ticksBefore[paused + 2] - _ticksBefore[paused + 1], 1u);
}

TEST_F(DesktopAppTest, ShrinkingToOnePixelAndBackKeepsDrawing) {
    _act = [](int frame, Engine&) {
        if (frame == 1) SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1, 1);
        if (frame == 3) SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 600);
    };
    EXPECT_EQ(Run(5), 0);
    ASSERT_EQ(_seen.size(), 5u);
    EXPECT_EQ(_seen[2].screenWidth, 1);
    EXPECT_EQ(_seen[2].screenHeight, 1);
    EXPECT_EQ(_seen[4].screenWidth, 800);
    EXPECT_EQ(_seen[4].screenHeight, 600);
    // The art follows each size, so that its pages are decoded at the scale the window shows.
    const std::vector<std::pair<int, int>> told = {{1280, 720}, {1, 1}, {800, 600}};
    EXPECT_EQ(_artTold, told);
}

TEST_F(DesktopAppTest, F11FillsTheScreenAndGivesItBack) {
    SDL_DisplayMode display{};
    _act = [&display](int frame, Engine&) {
        if (frame == 1) {
            // Asked inside the loop, while SDL's video is up; display is captured by reference
            // because the checks need it after Run.
            ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0) << SDL_GetError();
        }
        if (frame == 1 || frame == 3) Push(Key(SDL_KEYDOWN, SDLK_F11));
    };
    EXPECT_EQ(Run(5), 0);
    ASSERT_EQ(_seen.size(), 5u);
    EXPECT_EQ(_seen[2].screenWidth, display.w);
    EXPECT_EQ(_seen[2].screenHeight, display.h);
    EXPECT_EQ(_seen[4].screenWidth, 1280);
    EXPECT_EQ(_seen[4].screenHeight, 720);
}

TEST_F(DesktopAppTest, NoDisplayIsAClearFailureNotACrash) {
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    ::testing::internal::CaptureStderr();
    // The loop gives up before its first frame, so the probe never runs and _seen stays empty.
    EXPECT_EQ(Run(3), DesktopApp::kExitNoGraphics);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("farm: no display"), std::string::npos);
    EXPECT_TRUE(_seen.empty());
}

// The game as the window runs it: titled as its menu entry, with the grown-ups' settings read
// from the user's configuration folder, and no advertising network behind it.
TEST_F(DesktopAppTest, TheWindowIsTitledAsTheMenuEntryReadsTheUsersSettingsAndShowsNoAdverts) {
    testing::ScopedEnv quiet("SDL_AUDIODRIVER", "dummy");
    const std::filesystem::path config = testing::TempPath("config");
    std::filesystem::create_directories(config / "farm-minigames");
    std::ofstream(config / "farm-minigames" / "settings")
        << "sound_effects = off\nmusic_volume = 20\nplay_limit = 7\n";
    testing::ScopedEnv where("XDG_CONFIG_HOME", config.c_str());
    std::string title;
    bool effects = true;
    int volume = 0;
    size_t advertsRefused = 0;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunDesktop(RunnerOptions{}, _app, 60,
                         [&](Engine& engine) {
                             if (SDL_Window* window = SDL_GL_GetCurrentWindow())
                                 title = SDL_GetWindowTitle(window);
                             const AppSettings* settings = engine.Service<AppSettings>();
                             effects = settings && settings->soundEffects;
                             volume = settings ? settings->musicVolume : 0;
                             advertsRefused = engine.events().Count(
                                 "log",
                                 "Ads initialization failed: NOT_INITIALIZED - no advertising network is "
                                 "linked to this build");
                         }),
              0);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(title, "Farm Mini-Games");
    const std::string line = "farm: settings: " + (config / "farm-minigames" / "settings").string() +
                             ": play_limit = \"7\" is not a value it takes; the defaults are used for them\n";
    EXPECT_NE(said.find(line), std::string::npos) << "the damaged value, said once on the terminal:\n"
                                                  << said;
    EXPECT_EQ(title, kAppName);
    EXPECT_FALSE(effects);
    EXPECT_EQ(volume, 20);
    EXPECT_EQ(advertsRefused, 1u);
    std::filesystem::remove_all(config);
}

TEST(DesktopBinaryTest, WithoutADisplayTheGameSaysSoAndExitsWith3) {
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    const auto run = testing::RunFarm("");  // no --headless: the window
    // There is no fixture here to tidy up, so the variable is removed by hand before the checks.
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(run.status, DesktopApp::kExitNoGraphics);
    EXPECT_NE(run.output.find("farm: no display"), std::string::npos) << run.output;
}

// On a machine with no display SDL would fall back on its offscreen driver: the game would
// run unseen at a full core for ever. It says why and exits instead.
// Nor does any library SDL looks for a display with speak before it (the Wayland client,
// with no XDG_RUNTIME_DIR to look in): one line, the game's own.
TEST(DesktopBinaryTest, WithNoDisplayAtAllTheGameDoesNotRunUnseen) {
    const auto run = [] {
        testing::ScopedEnv x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
            driver("SDL_VIDEODRIVER", nullptr), runtime("XDG_RUNTIME_DIR", nullptr);
        return testing::RunFarm("");
    }();
    EXPECT_EQ(run.status, DesktopApp::kExitNoGraphics);
    EXPECT_EQ(run.output.rfind("farm: no display to open a window on", 0), 0u) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << "it says what to do instead";
}

}  // namespace
}  // namespace farm
