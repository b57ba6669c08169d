#include "WebApp.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <ctime>

#include "GlRenderer.h"
#include "Image.h"
#include "SceneCatalog.h"

namespace farm {

namespace {
constexpr const char* kCanvas = "#canvas";
constexpr const char* kAtlasIndex = "/assets/atlas.txt";
constexpr const char* kAtlasPicture = "/assets/atlas.png";

double Now() { return emscripten_get_now() / 1000.0; }
}  // namespace

WebApp::WebApp()
    : page_([this](bool hidden) {
          // The page may get no more animation frames once hidden, so this cannot wait for one.
          if (hidden && engine_) Pause(true);
      }),
      canvas_(kCanvas, {[this] { DropRenderer(); },
                        [this] {
                            if (!MakeRenderer()) std::fprintf(stderr, "farm: the graphics did not come back\n");
                        }}) {}

WebApp::~WebApp() = default;

bool WebApp::Start() {
    canvas_.FollowPageSize();
    if (!canvas_.CreateContext()) {
        page_.ShowNotice("no-webgl");
        return false;
    }
    if (!atlas_.Load(kAtlasIndex)) std::fprintf(stderr, "farm: %s is missing or broken\n", kAtlasIndex);

    EngineConfig config;
    config.seed = static_cast<uint64_t>(std::time(nullptr)) ^ static_cast<uint64_t>(Now() * 1e6);
    // Held upright, the page shows its "turn me" picture; frame the scene for the turned screen.
    config.screenWidth = std::max(canvas_.width(), canvas_.height());
    config.screenHeight = std::min(canvas_.width(), canvas_.height());
    engine_ = std::make_unique<Engine>(MakeSceneCatalog(), config);
    engine_->events().SetPrinter([](const LoggedEvent& e) { std::printf("%s\n", EventLog::Format(e).c_str()); });
    engine_->SetAudioOutput(&audio_);
    engine_->SetSpriteSizes([this](const std::string& sprite) {
        const AtlasEntry* entry = atlas_.Find(sprite);
        return entry ? entry->worldSize : Vec2{1, 1};
    });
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
    const int backPresses = page_.TakeBackPresses();
    const bool pause = page_.hidden() || canvas_.portrait();
    if (pause != paused_) Pause(pause);
    if (paused_) {
        lastFrameTime_ = now;
        return;
    }

    engine_->SetScreenSize(canvas_.width(), canvas_.height());
    Input& input = engine_->input();
    for (int i = 0; i < backPresses; ++i) {
        input.PushKeyDown(Key::Back);
        input.PushKeyUp(Key::Back);
    }
    engine_->Frame(now - lastFrameTime_);
    lastFrameTime_ = now;
    if (renderer_ && !drawnOnce_) {
        drawnOnce_ = true;
        page_.FirstFrameDrawn();
    }
    if (engine_->TakeQuitRequest()) page_.Leave();
}

void WebApp::Pause(bool paused) {
    paused_ = paused;
    audio_.SetMuted(paused);
    // Fingers on the screen when the page went away will never be seen lifting.
    if (paused) engine_->input().PushReleaseAll();
}

bool WebApp::MakeRenderer() {
    std::string error;
    renderer_ = GlRenderer::Create(error);
    if (!renderer_) {
        std::fprintf(stderr, "farm: %s\n", error.c_str());
        return false;
    }
    const Image picture = Image::Load(kAtlasPicture, error);
    if (picture.empty()) {
        std::fprintf(stderr, "farm: %s\n", error.c_str());
    } else {
        renderer_->SetAtlas(picture);
        atlas_.ForEach([&](const AtlasEntry& e) { renderer_->SetSprite(e.name, e.x, e.y, e.width, e.height); });
    }
    engine_->SetRenderer(renderer_.get());
    return true;
}

void WebApp::DropRenderer() {
    if (engine_) engine_->SetRenderer(nullptr);
    renderer_.reset();
}

}  // namespace farm
