// The window as an X server shows it, for each way a frame reaches an X11 window: GLX (on
// Mesa's software driver, the rectangles a frame redrew copied from a back buffer never
// swapped) and EGL (there, read back and put on the window by hand). A sprite moves, the window
// grows and shrinks; what the window shows must be, pixel for pixel, what it shows when every
// frame is drawn and presented whole.
//
// Runs its own X server (Xvfb) on a display it picks; skipped where there is none installed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Camera.h"
#include "DesktopApp.h"
#include "Engine.h"
#include "FrameProbe.h"
#include "RenderFixture.h"
#include "ScopedEnv.h"
#include "SpriteRenderer.h"

// Last: X11's macros (None, Status, ...) would clash with names in the headers above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace farm {
namespace {

using testing::FrameProbe;

// An X server of our own for the suite's tests.
class Xvfb {
public:
    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        _pid = fork();
        if (_pid == 0) {
            close(fds[0]);
            // Quiet, and gone with the test program however it ends.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                   "-noreset",  // a reset when the last window goes would turn the next test away
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (_pid < 0) return false;
        // The server writes its display number once it takes connections.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            Stop();
            return false;
        }
        _display = ":" + number;
        return true;
    }
    void Stop() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
        _pid = -1;
    }
    const std::string& display() const { return _display; }

private:
    pid_t _pid = -1;
    std::string _display;
};

struct WindowPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;  // top row first, 0xRRGGBB
};

class X11PresentTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        _server = new Xvfb;
        if (!_server->Start()) {
            delete _server;
            _server = nullptr;
        }
    }
    static void TearDownTestSuite() {
        if (_server) _server->Stop();
        delete _server;
        _server = nullptr;
    }

    void SetUp() override {
        if (!_server) GTEST_SKIP() << "no Xvfb to run an X server with";
    }

    bool Egl() const { return std::strcmp(GetParam(), "EGL") == 0; }

    // A sky, a picture behind and a see-through one moving over it, frame by frame.
    static SceneList Scenes() {
        SceneList scenes;
        scenes.Add("Title", [](Scene& scene) {
            Object& camera = scene.CreateObject("Main Camera");
            camera.tag = "MainCamera";
            camera.AddComponent<Camera>();
            scene.CreateObject("Behind").AddComponent<SpriteRenderer>("green_blue").size = {6, 6};
            Object& moving = scene.CreateObject("Moving");
            auto& sprite = moving.AddComponent<SpriteRenderer>("half_red", 1);
            sprite.size = {2, 2};
            auto frame = std::make_shared<int>(0);
            moving.AddComponent<FrameProbe>().onFrame = [frame, &moving](Engine&) {
                ++*frame;
                moving.SetPosition({-4 + 0.35f * static_cast<float>(*frame), 0.5f, 0});
            };
        });
        return scenes;
    }

    // Before each frame: frame numbers count from 1.
    using Action = std::function<void(SDL_Window*, int frame)>;

    // Grows the window at frame 12 and shrinks it at 20.
    static void GrowThenShrink(SDL_Window* window, int frame) {
        if (frame == 12) SDL_SetWindowSize(window, 400, 260);
        if (frame == 20) SDL_SetWindowSize(window, 240, 150);
    }

    // F11, as a player presses it.
    static void PressF11(SDL_Window* window) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event key{};
            key.type = type;
            key.key.windowID = SDL_GetWindowID(window);
            key.key.keysym.sym = SDLK_F11;
            key.key.keysym.scancode = SDL_SCANCODE_F11;
            SDL_PushEvent(&key);
        }
    }

    // Runs the scene for 28 frames with `act` before each, and takes what the window shows
    // before the frames in `at` (the frame before's picture). `whole`: every frame is drawn and
    // presented in full, as after the window was uncovered.
    std::vector<WindowPicture> Run(bool whole, const std::vector<int>& at, const Action& act,
                                   SdlWindow::Settings window = {320, 200, false}) {
        testing::ScopedEnv display("DISPLAY", _server->display().c_str());
        testing::ScopedEnv driver("SDL_VIDEODRIVER", "x11");
        testing::ScopedEnv egl("SDL_VIDEO_X11_FORCE_EGL", Egl() ? "1" : "0");
        std::vector<WindowPicture> pictures;
        Engine engine(Scenes());
        DesktopOptions options;
        options.window = window;
        options.loadArt = [](GlRenderer& renderer) { RenderFixture::LoadTestArt(renderer); };
        options.maxFrames = 28;
        options.frameSeconds = Engine::kTickSeconds;  // one tick a frame: both runs show the same moments
        int frame = 0;
        options.beforeFrame = [&](Engine&) {
            ++frame;
            SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
            for (int f : at)
                if (f == frame) pictures.push_back(Picture(sdlWindow));
            if (act) act(sdlWindow, frame);
            if (whole) {
                SDL_Event exposed{};
                exposed.type = SDL_WINDOWEVENT;
                exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
                exposed.window.windowID = SDL_GetWindowID(sdlWindow);
                SDL_PushEvent(&exposed);
            }
        };
        EXPECT_EQ(_app.Run(engine, options), 0);
        return pictures;
    }

    // Through SDL's own connection to the server, so it comes after every frame put there.
    static WindowPicture Picture(SDL_Window* window) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        WindowPicture picture;
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return picture;
        Display* display = info.info.x11.display;
        XSync(display, False);
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, info.info.x11.window, &attributes);
        XImage* image =
            XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(attributes.width),
                      static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (!image) return picture;
        picture.width = attributes.width, picture.height = attributes.height;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) picture.rgb.push_back(XGetPixel(image, x, y) & 0xffffff);
        XDestroyImage(image);
        return picture;
    }

    static Xvfb* _server;
    DesktopApp _app;
};

Xvfb* X11PresentTest::_server = nullptr;

TEST_P(X11PresentTest, TheWindowShowsWhatAFrameDrawnWholeWouldShow) {
    // Before the move shows, as it moves, after the window grew, after it shrank.
    const std::vector<int> at = {4, 8, 11, 16, 19, 24, 28};
    const std::vector<WindowPicture> drawn = Run(false, at, GrowThenShrink);
    const BackBufferMemory::Kind kind = _app.backBufferKind();
    const long presented = _app.drawTotals().framesPresented;
    const std::vector<WindowPicture> whole = Run(true, at, GrowThenShrink);

    ASSERT_EQ(drawn.size(), at.size());
    ASSERT_EQ(whole.size(), at.size());
    EXPECT_GT(presented, 20);
    // On Mesa's software driver, the ways this window is meant to be shown by.
    if (kind != BackBufferMemory::Kind::Unknown && kind != BackBufferMemory::Kind::EglAge &&
        kind != BackBufferMemory::Kind::GlxAge) {
        EXPECT_EQ(kind, Egl() ? BackBufferMemory::Kind::X11Put : BackBufferMemory::Kind::GlxCopySubBuffer);
    }
    const std::pair<int, int> sizes[] = {{320, 200}, {320, 200}, {320, 200}, {400, 260},
                                         {400, 260}, {240, 150}, {240, 150}};
    for (size_t i = 0; i < at.size(); ++i) {
        SCOPED_TRACE("before frame " + std::to_string(at[i]));
        EXPECT_EQ(drawn[i].width, sizes[i].first);
        EXPECT_EQ(drawn[i].height, sizes[i].second);
        ASSERT_EQ(drawn[i].rgb.size(), whole[i].rgb.size());
        int differing = 0;
        for (size_t p = 0; p < whole[i].rgb.size(); ++p) differing += drawn[i].rgb[p] != whole[i].rgb[p];
        EXPECT_EQ(differing, 0);
    }
    EXPECT_NE(drawn[0].rgb, drawn[1].rgb) << "the sprite's move does not show";
}

int Differing(const WindowPicture& a, const WindowPicture& b) {
    if (a.rgb.size() != b.rgb.size()) return -1;
    int differing = 0;
    for (size_t p = 0; p < a.rgb.size(); ++p) differing += a.rgb[p] != b.rgb[p];
    return differing;
}

// Fullscreen on a screen of 800x600 must show what a window of that size shows; back from it,
// what the window showed before. SDL reports the fullscreen size before the server has made it,
// so a frame copied or read at the new size from the old back buffer would end the game (GLX)
// or shift the picture for good (EGL).
TEST_P(X11PresentTest, FullscreenShowsWhatAWindowTheScreensSizeShows) {
    const std::vector<int> at = {16, 28};
    const std::vector<WindowPicture> screenSized = Run(false, at, nullptr, {800, 600, false});
    const std::vector<WindowPicture> small = Run(false, at, nullptr, {320, 200, false});
    const std::vector<WindowPicture> fromTheStart = Run(false, at, nullptr, {320, 200, true});
    const std::vector<WindowPicture> byF11 = Run(false, at, [](SDL_Window* window, int frame) {
        if (frame == 6) PressF11(window);
    });
    const std::vector<WindowPicture> andBack = Run(false, at, [](SDL_Window* window, int frame) {
        if (frame == 4 || frame == 10) PressF11(window);
    });
    ASSERT_EQ(screenSized.size(), at.size());
    for (size_t i = 0; i < at.size(); ++i) {
        SCOPED_TRACE("before frame " + std::to_string(at[i]));
        ASSERT_EQ(screenSized[i].width, 800);
        ASSERT_EQ(fromTheStart.size(), at.size());
        ASSERT_EQ(byF11.size(), at.size());
        ASSERT_EQ(andBack.size(), at.size());
        EXPECT_EQ(Differing(fromTheStart[i], screenSized[i]), 0) << "started fullscreen";
        EXPECT_EQ(Differing(byF11[i], screenSized[i]), 0) << "made fullscreen by F11";
        EXPECT_EQ(Differing(andBack[i], small[i]), 0) << "fullscreen and back by F11";
    }
}

INSTANTIATE_TEST_SUITE_P(GlxAndEgl, X11PresentTest, ::testing::Values("GLX", "EGL"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace farm
