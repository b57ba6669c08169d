#include "WebApp.h"

#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "AppServices.h"
#include "GlRenderer.h"
#include "JsonText.h"
#include "SceneCatalog.h"

namespace farm {

namespace {
constexpr const char* kCanvas = "#canvas";
constexpr const char* kAtlasIndex = "/assets/atlas.txt";  // its pages are beside the page
constexpr const char* kSounds = "/assets/sounds";
// Web Audio plays any rate; half the desktop's is plenty for these sounds and synthesizes in half the time.
constexpr int kSampleRate = 22050;

double Now() {
    return emscripten_get_now() / 1000.0;
}
}  // namespace

WebApp::WebApp()
    : page_([this](bool hidden) {
          // A hidden page may get no more animation frames, so this cannot wait for one.
          if (hidden && engine_) SetPaused(true);
      }),
      canvas_(kCanvas, {[this] { DropRenderer(); },
                        [this] {
                            if (!MakeRenderer())
                                std::fprintf(stderr, "farm: the graphics did not come back\n");
                        }}),
      sounds_(kSampleRate),
      audio_(sounds_) {}

WebApp::~WebApp() = default;

bool WebApp::Start() {
    canvas_.FollowPageSize();
    if (!canvas_.CreateContext()) {
        page_.ShowNotice("no-webgl");
        return false;
    }
    if (!atlas_.Load(kAtlasIndex)) std::fprintf(stderr, "farm: %s is missing or broken\n", kAtlasIndex);
    sounds_.LoadDirectory(kSounds);
    soundsToPrepare_ = sounds_.Names();
    art_.FollowScreen(canvas_.width(), canvas_.height());

    EngineConfig config;
    config.seed = static_cast<uint64_t>(std::time(nullptr)) ^ static_cast<uint64_t>(Now() * 1e6);
    if (const double seed = WebPage::QueryNumber("seed"); seed >= 0)
        config.seed = static_cast<uint64_t>(seed);
    clockHeld_ = WebPage::QueryNumber("clock") == 0;
    // Held upright, the page shows its "turn me" picture; frame the scene for the turned screen.
    config.screenWidth = std::max(canvas_.width(), canvas_.height());
    config.screenHeight = std::min(canvas_.width(), canvas_.height());
    engine_ = std::make_unique<Engine>(MakeSceneCatalog(), config);
    engine_->events().SetPrinter(
        [](const LoggedEvent& e) { std::printf("%s\n", EventLog::Format(e).c_str()); });
    ProvideAppServices(*engine_, {settings_, adverts_, urlOpener_, atlas_});
    engine_->Provide<ScreenDensity>(&density_);
    engine_->SetAudioOutput(&audio_);
    input_ = std::make_unique<WebInput>(engine_->input(), kCanvas);
    if (!MakeRenderer()) {
        page_.ShowNotice("no-webgl");
        return false;
    }
    engine_->Start(0);
    lastFrameTime_ = Now();
    return true;
}

void WebApp::Frame() {
    const double now = Now();
    canvas_.FollowPageSize();
    input_->SetPixelRatio(canvas_.pixelRatio());
    density_.pixelsPerPoint = static_cast<float>(canvas_.pixelRatio());
    const int backPresses = page_.TakeBackPresses();
    SetPaused(page_.hidden() || canvas_.portrait() || !renderer_);
    if (paused_) {
        lastFrameTime_ = now;  // the time away is not game time
        return;
    }

    engine_->SetScreenSize(canvas_.width(), canvas_.height());
    // A page shown keeps its picture until the one drawn for the new size is there.
    if (art_.FollowScreen(canvas_.width(), canvas_.height())) renderer_->RenewPages();
    Input& input = engine_->input();
    for (int i = 0; i < backPresses; ++i) {
        input.PushKeyDown(Key::Back);
        input.PushKeyUp(Key::Back);
    }
    // A frame that had to leave pictures out is followed by frames that do not move the game
    // on (each asks again for the pictures) until they are all there.
    const bool artPending = renderer_->lastFrame().pendingSprites > 0;
    double elapsed = artPending ? 0 : now - lastFrameTime_;
    if (clockHeld_ && !artPending) {
        elapsed = heldTime_;
        heldTime_ = 0;
    } else if (clockHeld_) {
        elapsed = 0;
    }
    engine_->Frame(elapsed);
    lastFrameTime_ = now;
    // The page keeps its loading picture until a frame is drawn whole.
    const bool whole = renderer_->lastFrame().pendingSprites == 0;
    if (whole && !drawnOnce_) {
        drawnOnce_ = true;
        page_.FirstFrameDrawn();
    } else if (whole) {
        PrepareOneSound();
    }
    if (engine_->TakeQuitRequest()) page_.Leave();
}

void WebApp::HoldClock(bool held, double seconds) {
    clockHeld_ = held;
    heldTime_ += seconds;
}

std::string WebApp::StatusJson() const {
    return "{\"time\":" + std::to_string(engine_->time()) +
           ",\"scene\":" + JsonText(engine_->activeScene().name()) +
           ",\"paused\":" + (paused_ ? "true" : "false") + ",\"artScale\":" + std::to_string(art_.scale()) +
           ",\"vectorArt\":" + (art_.vector() ? "true" : "false") + "}";
}

void WebApp::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    audio_.SetMuted(paused);
    // Fingers on the screen when the game stopped will never be seen lifting.
    if (paused) engine_->input().PushReleaseAll();
}

bool WebApp::MakeRenderer() {
    std::string error;
    renderer_ = GlRenderer::Create(error);
    if (!renderer_) {
        std::fprintf(stderr, "farm: %s\n", error.c_str());
        return false;
    }
    // The canvas keeps its drawing buffer between frames (WebCanvas), so each frame redraws
    // what changed since the last; a resize or a renderer made after a lost context draws whole.
    renderer_->SetBackBufferAge(1);
    // Pages are fetched as frames need them, and again into a renderer made after a lost context.
    GLint maxTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    art_.SetMaxTextureSize(maxTextureSize);
    renderer_->SetArt(atlas_, &art_);
    if (engine_) engine_->SetRenderer(renderer_.get());
    return true;
}

void WebApp::DropRenderer() {
    std::fprintf(stderr, "farm: the graphics were lost\n");
    if (engine_) engine_->SetRenderer(nullptr);
    renderer_.reset();
}

// Synthesizing every sound at start would hold back the first frame; one a frame after it
// keeps each frame short, and the sounds are ready long before a child gets to them.
void WebApp::PrepareOneSound() {
    if (soundsToPrepare_.empty()) return;
    audio_.Prepare(soundsToPrepare_.back());
    soundsToPrepare_.pop_back();
}

}  // namespace farm
