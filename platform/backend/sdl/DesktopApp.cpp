#include "DesktopApp.h"

#include <cstdio>

#include "Engine.h"
#include "StartTimeline.h"

namespace farm {

int DesktopApp::Run(Engine& engine, const DesktopOptions& options) {
    *this = DesktopApp();
    _engine = &engine;
    if (!Open(engine, options)) {
        Close(engine);
        return kExitNoGraphics;
    }
    FollowDrawableSize(engine);
    engine.Start(0);
    StartTimeline::Mark("title built");
    Loop(engine, options);
    Close(engine);
    return 0;
}

bool DesktopApp::Open(Engine& engine, const DesktopOptions& options) {
    SdlInputBridge::PrepareHints();
    std::string error;
    _window = SdlWindow::Open(options.window, error);
    StartTimeline::Mark("window and GL context");
    if (_window) _renderer = GlRenderer::Create(error);
    StartTimeline::Mark("renderer");
    if (!_renderer) {
        std::fprintf(stderr, "farm: %s\n", error.c_str());
        return false;
    }
    if (options.loadArt) options.loadArt(*_renderer);
    _artFollowsScreen = options.artFollowsScreen;
    _audio = std::make_unique<SdlAudioOutput>(options.clips, options.loops, options.releaseLoop);
    StartTimeline::Mark("audio device");
    _input = std::make_unique<SdlInputBridge>(engine.input(), *_window);
    _pacer = std::make_unique<FramePacer>();
    _backBuffer = std::make_unique<BackBufferMemory>(_window->handle());
    _backBufferKind = _backBuffer->kind();
    // Where the window's pixels are unknown when a frame begins, the renderer's own copy still
    // lets a small change be a small draw. Anywhere else it would be a second picture of the
    // window (a colour texture and a stencil, 8 MB at 1280x800) for the few frames after a
    // resize, which are drawn whole instead.
    _renderer->SetKeepOwnCopy(_backBufferKind == BackBufferMemory::Kind::Unknown);
    engine.SetRenderer(_renderer.get());
    engine.SetAudioOutput(_audio.get());
    engine.Provide<ScreenDensity>(&_density);
    return true;
}

void DesktopApp::Loop(Engine& engine, const DesktopOptions& options) {
    const long maxFrames = options.maxFrames;
    while (PumpEvents() && !engine.QuitRequested() && (maxFrames <= 0 || _framesShown < maxFrames)) {
        if (_paused) continue;
        FollowDrawableSize(engine);
        if (options.beforeFrame) options.beforeFrame(engine);
        _audio->Update();
        _renderer->SetBackBufferAge(_backBuffer->Age());
        const double elapsed = _pacer->BeginFrame();
        engine.DisplayFrame(options.frameSeconds > 0 ? options.frameSeconds : elapsed);
        // A frame that shows what the last one did is not presented: the window keeps its picture.
        // Nor is one the engine did not draw (at rest it draws a few frames a second).
        if (engine.frameDrawn()) {
            if (_renderer->lastFrame().presented) {
                _backBuffer->Present(_renderer->lastRegion(), _screen.width, _screen.height);
                ++_drawTotals.framesPresented;
            }
            _drawTotals.pixelsFilled += _renderer->lastFrame().pixelsFilled;
            _drawTotals.pixelsRedrawn += static_cast<double>(_renderer->lastFrame().pixelsRedrawn);
        }
        // Art still on its way is drawn as soon as it is in, at rest too.
        if (_renderer->lastFrame().pendingSprites > 0) engine.RequestPicture();
        if (_framesShown++ == 0) {
            _firstFrameShownAt = std::chrono::steady_clock::now();
            StartTimeline::Mark("first frame shown");
        }
        if (!_wholePictureShown && _renderer->lastFrame().pendingSprites == 0) {
            _wholePictureShown = true;
            StartTimeline::Mark("its art in");
        }
        _pacer->EndFrame();
    }
}

bool DesktopApp::PumpEvents() {
    SDL_Event event;
    // Paused, the loop sleeps until something happens to the window.
    if (_paused && SDL_WaitEvent(&event)) Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
    return !_closed;
}

void DesktopApp::Handle(const SDL_Event& event) {
    _input->Handle(event);
    _audio->HandleEvent(event);
    if (event.type == SDL_QUIT) _closed = true;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
        _window->ToggleFullscreen();
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == _window->id())
        HandleWindowEvent(event.window);
}

void DesktopApp::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            // The window system may have lost what was shown: the next frame draws and presents.
            _renderer->InvalidateContents();
            if (_engine) _engine->RequestPicture();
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
    if (paused == _paused) return;
    _paused = paused;
    _audio->SetMuted(paused);
    // The time away is not game time.
    if (!paused) _pacer->Reset();
}

void DesktopApp::FollowDrawableSize(Engine& engine) {
    const SdlWindow::PixelSize size = _window->drawableSize();
    _density.pixelsPerPoint = _window->WindowToDrawable(1, 1).x;
    if (size == _screen) return;
    if (_screen.width > 0 || _screen.height > 0) _backBuffer->Resized();
    _screen = size;
    engine.SetScreenSize(size.width, size.height);
    if (_artFollowsScreen && _artFollowsScreen(size.width, size.height)) _renderer->RenewPages();
}

void DesktopApp::Close(Engine& engine) {
    engine.SetRenderer(nullptr);
    engine.SetAudioOutput(nullptr);
    engine.Provide<ScreenDensity>(nullptr);
    _artFollowsScreen = nullptr;
    // The renderer's objects belong to the context, which goes with the window.
    _renderer.reset();
    _backBuffer.reset();
    _audio.reset();
    _input.reset();
    _window.reset();
    _engine = nullptr;
}

}  // namespace farm
