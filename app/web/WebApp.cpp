#include "WebApp.h"

#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "AppServices.h"
#include "DecimalText.h"
#include "GlRenderer.h"
#include "JsonText.h"
#include "SceneCatalog.h"
#include "UnavailableAdvertService.h"
#include "WebGameFiles.h"

namespace farm {

namespace {
constexpr const char* kCanvas = "#canvas";
// Web Audio plays any rate; half the desktop's is plenty for these sounds and synthesizes in half the time.
constexpr int kSampleRate = 22050;

double Now() {
    return emscripten_get_now() / 1000.0;
}
}  // namespace

WebApp::WebApp()
    : _adverts(WebPage::QueryIs("ads", "local")
                   ? std::unique_ptr<AdvertService>(std::make_unique<LocalAdvertService>())
                   : std::make_unique<UnavailableAdvertService>()),
      _page([this](bool hidden) {
          // A hidden page may get no more animation frames, so this cannot wait for one.
          if (hidden && _engine) SetPaused(true);
          if (!hidden) Wake();
      }),
      _canvas(kCanvas, {[this] { DropRenderer(); },
                        [this] {
                            if (!MakeRenderer())
                                std::fprintf(stderr, "farm: the graphics did not come back\n");
                            Wake();
                        }}),
      _sounds(kSampleRate),
      _audio(_sounds) {}

WebApp::~WebApp() = default;

bool WebApp::Start() {
    _canvas.FollowPageSize();
    if (!_canvas.CreateContext()) {
        _page.ShowNotice("no-webgl");
        return false;
    }
    // The atlas index, the sound recipes and the music come inside the wasm (WebGameFiles.h).
    constexpr std::string_view kMusic = "music:";
    for (const GameFile& file : WebGameFiles()) {
        if (file.name.substr(0, kMusic.size()) == kMusic)
            _sounds.AddLoop(std::string(file.name.substr(kMusic.size())), std::string(file.text));
        else if (file.name != "atlas")
            _sounds.AddRecipe(std::string(file.name), std::string(file.text));
        else if (!_atlas.Parse(file.text))
            std::fprintf(stderr, "farm: the atlas index is broken: %s\n", _atlas.error().c_str());
    }
    _soundsToPrepare = _sounds.Names();
    _art.FollowScreen(_canvas.width(), _canvas.height());

    EngineConfig config;
    config.seed = static_cast<uint64_t>(std::time(nullptr)) ^ static_cast<uint64_t>(Now() * 1e6);
    if (const double seed = WebPage::QueryNumber("seed"); seed >= 0)
        config.seed = static_cast<uint64_t>(seed);
    _clockHeld = WebPage::QueryNumber("clock") == 0;
    // Held upright, the page shows its "turn me" picture; frame the scene for the turned screen.
    config.screenWidth = std::max(_canvas.width(), _canvas.height());
    config.screenHeight = std::min(_canvas.width(), _canvas.height());
    _engine = std::make_unique<Engine>(MakeSceneCatalog(), config);
    _engine->events().SetPrinter(
        [](const LoggedEvent& e) { std::printf("%s\n", EventLog::Format(e).c_str()); });
    ProvideAppServices(*_engine, {_settings, _store, *_adverts, _urlOpener, _atlas});
    _engine->Provide<ScreenDensity>(&_density);
    _engine->SetAudioOutput(&_audio);
    _input = std::make_unique<WebInput>(_engine->input(), kCanvas, [this] { Wake(); });
    _page.ListenForWake([this] { Wake(); });
    if (!MakeRenderer()) {
        _page.ShowNotice("no-webgl");
        return false;
    }
    _engine->Start(0);
    _lastFrameTime = Now();
    return true;
}

void WebApp::Frame() {
    const double now = Now();
    _canvas.FollowPageSize();
    _input->SetPixelRatio(_canvas.pixelRatio());
    _density.pixelsPerPoint = static_cast<float>(_canvas.pixelRatio());
    const int backPresses = _page.TakeBackPresses();
    SetPaused(_page.hidden() || _canvas.portrait() || !_renderer);
    if (_paused) {
        _lastFrameTime = now;  // the time away is not game time
        return;
    }

    _engine->SetScreenSize(_canvas.width(), _canvas.height());
    // A page shown keeps its picture until the one drawn for the new size is there.
    if (_art.FollowScreen(_canvas.width(), _canvas.height())) _renderer->RenewPages();
    Input& input = _engine->input();
    for (int i = 0; i < backPresses; ++i) {
        input.PushKeyDown(Key::Back);
        input.PushKeyUp(Key::Back);
    }
    // A frame that had to leave pictures out is followed by frames that do not move the game
    // on (each asks again for the pictures) until they are all there.
    const bool artPending = _renderer->lastFrame().pendingSprites > 0;
    // Such a frame draws even at rest, or the clock it holds would wait for it for good.
    if (artPending) _engine->RequestPicture();
    double elapsed = artPending ? 0 : now - _lastFrameTime;
    if (_clockHeld && !artPending) {
        elapsed = _heldTime;
        _heldTime = 0;
    } else if (_clockHeld) {
        elapsed = 0;
    }
    int ticks = 0;
    if (_resting) {
        // A timer's frame: every tick since the last one, then the picture.
        ticks = _engine->CatchUp(elapsed);
        _engine->Render();
    } else {
        ticks = _engine->DisplayFrame(elapsed);
    }
    _lastFrameTime = now;
    // A frame held back at rest (Engine::kRestFramesPerSecond) says nothing of the picture.
    const bool drawn = _resting || _engine->frameDrawn();
    if (drawn && _renderer && _renderer->lastFrame().presented)
        _stillFrames = 0;
    else if (drawn && ticks > 0)
        ++_stillFrames;
    // The page keeps its loading picture until a frame is drawn whole.
    const bool whole = _renderer->lastFrame().pendingSprites == 0;
    if (whole && !_drawnOnce) {
        _drawnOnce = true;
        _page.FirstFrameDrawn();
    } else if (whole) {
        PrepareOneSound();
    }
    if (_drawnOnce) _audio.Update();
    if (_engine->TakeQuitRequest()) _page.Leave();
}

void WebApp::HoldClock(bool held, double seconds) {
    _clockHeld = held;
    _heldTime += seconds;
    Wake();
}

void WebApp::Run() {
    RequestFrames();
}

int WebApp::OnAnimationFrame(double, void* self) {
    auto& app = *static_cast<WebApp*>(self);
    app.Frame();
    if (!app.NothingToDraw()) return true;
    app._animating = false;
    app.Rest();
    return false;
}

void WebApp::OnRestTimer(void* self) {
    auto& app = *static_cast<WebApp*>(self);
    app._restTimer = 0;
    app.Frame();
    if (app.NothingToDraw())
        app.Rest();
    else
        app.RequestFrames();
}

// The game is at rest (nobody touched it for a while: a still moment of play, a transition's
// closed curtain, keeps its frames), two frames in a row ran ticks and changed nothing on the
// screen, and nothing waits: not the input, the art, a sound to prepare, a scene to load, the
// test's clock.
bool WebApp::NothingToDraw() const {
    return _engine && _renderer && !_paused && !_clockHeld && _drawnOnce && _engine->rest().atRest() &&
           _stillFrames >= 2 && _renderer->lastFrame().pendingSprites == 0 && _soundsToPrepare.empty() &&
           !_audio.makingLoop() && !_engine->input().Pending() && !_engine->LoadPending();
}

void WebApp::Rest() {
    _resting = true;
    if (!_restTimer) _restTimer = emscripten_set_timeout(OnRestTimer, kRestWakeSeconds * 1000, this);
}

void WebApp::Wake() {
    if (_animating || !_engine) return;
    // The clock first plays the time slept through, so that the input comes when it came.
    if (_resting && !_paused && !_clockHeld) {
        const double now = Now();
        _engine->CatchUp(now - _lastFrameTime);
        _lastFrameTime = now;
    }
    RequestFrames();
}

void WebApp::RequestFrames() {
    if (_restTimer) emscripten_clear_timeout(_restTimer);
    _restTimer = 0;
    _resting = false;
    _stillFrames = 0;
    if (_animating) return;
    _animating = true;
    emscripten_request_animation_frame_loop(OnAnimationFrame, this);
}

std::string WebApp::StatusJson() const {
    return "{\"time\":" + FormatFixed(_engine->time(), 6) +
           ",\"scene\":" + JsonText(_engine->activeScene().name()) +
           ",\"paused\":" + (_paused ? "true" : "false") + ",\"artScale\":" + FormatFixed(_art.scale(), 6) +
           ",\"vectorArt\":" + (_art.vector() ? "true" : "false") + "}";
}

void WebApp::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _audio.SetMuted(paused);
    // Fingers on the screen when the game stopped will never be seen lifting.
    if (paused) _engine->input().PushReleaseAll();
}

bool WebApp::MakeRenderer() {
    std::string error;
    _renderer = GlRenderer::Create(error);
    if (!_renderer) {
        std::fprintf(stderr, "farm: %s\n", error.c_str());
        return false;
    }
    // The canvas keeps its drawing buffer between frames (WebCanvas), so each frame redraws
    // what changed since the last; a resize or a renderer made after a lost context draws whole.
    _renderer->SetBackBufferAge(1);
    // Pages are fetched as frames need them, and again into a renderer made after a lost context.
    GLint maxTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    _art.SetMaxTextureSize(maxTextureSize);
    _renderer->SetArt(_atlas, &_art);
    if (_engine) {
        _engine->SetRenderer(_renderer.get());
        _engine->RequestPicture();
    }
    return true;
}

void WebApp::DropRenderer() {
    std::fprintf(stderr, "farm: the graphics were lost\n");
    if (_engine) _engine->SetRenderer(nullptr);
    _renderer.reset();
}

// Synthesizing every sound at start would hold back the first frame; one a frame after it
// keeps each frame short, and the sounds are ready long before a child gets to them.
void WebApp::PrepareOneSound() {
    if (_soundsToPrepare.empty()) return;
    _audio.Prepare(_soundsToPrepare.back());
    _soundsToPrepare.pop_back();
}

}  // namespace farm
