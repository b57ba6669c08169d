#include "DesktopApp.h"

#include <cstdio>

#include "Engine.h"

namespace farm {

int DesktopApp::Run(Engine& engine, const DesktopOptions& options) {
    *this = DesktopApp();
    if (!Open(engine, options)) {
        Close(engine);
        return kExitNoGraphics;
    }
    FollowDrawableSize(engine);
    engine.Start(0);
    Loop(engine, options);
    Close(engine);
    return 0;
}

bool DesktopApp::Open(Engine& engine, const DesktopOptions& options) {
    SdlInputBridge::PrepareHints();
    std::string error;
    window_ = SdlWindow::Open(options.window, error);
    if (window_) renderer_ = GlRenderer::Create(error);
    if (!renderer_) {
        std::fprintf(stderr, "farm: %s\n", error.c_str());
        return false;
    }
    if (options.loadArt) options.loadArt(*renderer_);
    audio_ = std::make_unique<SdlAudioOutput>(options.clips);
    input_ = std::make_unique<SdlInputBridge>(engine.input(), *window_);
    pacer_ = std::make_unique<FramePacer>();
    backBuffer_ = std::make_unique<BackBufferMemory>(window_->handle());
    backBufferKind_ = backBuffer_->kind();
    // Where the window's pixels are unknown when a frame begins, the renderer's own copy still
    // lets a small change be a small draw.
    renderer_->SetKeepOwnCopy(true);
    engine.SetRenderer(renderer_.get());
    engine.SetAudioOutput(audio_.get());
    engine.Provide<ScreenDensity>(&density_);
    return true;
}

void DesktopApp::Loop(Engine& engine, const DesktopOptions& options) {
    const long maxFrames = options.maxFrames;
    while (PumpEvents() && !engine.QuitRequested() && (maxFrames <= 0 || framesShown_ < maxFrames)) {
        if (paused_) continue;
        FollowDrawableSize(engine);
        if (options.beforeFrame) options.beforeFrame(engine);
        renderer_->SetBackBufferAge(backBuffer_->Age());
        engine.Frame(pacer_->BeginFrame());
        // A frame that shows what the last one did is not presented: the window keeps its picture.
        if (renderer_->lastFrame().presented) {
            backBuffer_->Present(renderer_->lastRegion(), screen_.width, screen_.height);
            ++drawTotals_.framesPresented;
        }
        drawTotals_.pixelsFilled += renderer_->lastFrame().pixelsFilled;
        drawTotals_.pixelsRedrawn += static_cast<double>(renderer_->lastFrame().pixelsRedrawn);
        if (framesShown_++ == 0) firstFrameShownAt_ = std::chrono::steady_clock::now();
        pacer_->EndFrame();
    }
}

bool DesktopApp::PumpEvents() {
    SDL_Event event;
    // Paused, the loop sleeps until something happens to the window.
    if (paused_ && SDL_WaitEvent(&event)) Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
    return !closed_;
}

void DesktopApp::Handle(const SDL_Event& event) {
    input_->Handle(event);
    audio_->HandleEvent(event);
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
        window_->ToggleFullscreen();
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_->id())
        HandleWindowEvent(event.window);
}

void DesktopApp::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            // The window system may have lost what was shown: the next frame draws and presents.
            renderer_->InvalidateContents();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetPaused(false);
            break;
        default:
            break;
    }
}

void DesktopApp::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    audio_->SetMuted(paused);
    // The time away is not game time.
    if (!paused) pacer_->Reset();
}

void DesktopApp::FollowDrawableSize(Engine& engine) {
    const SdlWindow::PixelSize size = window_->drawableSize();
    density_.pixelsPerPoint = window_->WindowToDrawable(1, 1).x;
    if (size == screen_) return;
    screen_ = size;
    engine.SetScreenSize(size.width, size.height);
}

void DesktopApp::Close(Engine& engine) {
    engine.SetRenderer(nullptr);
    engine.SetAudioOutput(nullptr);
    engine.Provide<ScreenDensity>(nullptr);
    // The renderer's objects belong to the context, which goes with the window.
    renderer_.reset();
    backBuffer_.reset();
    audio_.reset();
    input_.reset();
    window_.reset();
}

}  // namespace farm
