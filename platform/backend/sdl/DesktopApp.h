// DesktopApp: the game in a desktop window. It owns the window, the renderer, the sound and
// the loop; the engine it is given does the rest.
//
// Each turn of the loop hands SDL's events to the engine's input, runs one engine frame
// (which draws through the renderer) and shows it. A minimised window is muted and the loop
// sleeps on the event queue until the window comes back.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "BackBufferMemory.h"
#include "FramePacer.h"
#include "GlRenderer.h"
#include "ScreenDensity.h"
#include "SdlAudioOutput.h"
#include "SdlInputBridge.h"
#include "SdlWindow.h"

namespace farm {

class Engine;

struct DesktopOptions {
    SdlWindow::Settings window;
    // Without art (or when it fails to load) sprites are drawn as placeholders.
    ArtLoader loadArt;
    // Told the drawable's size, first and whenever it changes, before the frame drawn at it;
    // true when the art's pages should be had again for it (GlRenderer::RenewPages).
    std::function<bool(int width, int height)> artFollowsScreen;
    SdlAudioOutput::ClipLookup clips;
    SdlAudioOutput::LoopLookup loops;         // the music (SoundBank::LoopToPlay)
    SdlAudioOutput::LoopRelease releaseLoop;  // a loop no longer heard (SoundBank::ReleaseLoop)
    // Stops after this many frames; 0 runs until the player quits. For tests and benchmarks.
    long maxFrames = 0;
    // Before every display frame, to play from outside (benchmarks); it may ask the engine to quit.
    std::function<void(Engine&)> beforeFrame;
    // With a value, every display frame counts this many seconds instead of the time it took:
    // a display of an exact rate, for tests that look at the game tick by tick.
    double frameSeconds = 0;
};

// What the loop drew, for benchmarks: frames that reached the screen and the pixels filled.
struct DesktopDrawTotals {
    long framesPresented = 0;
    double pixelsFilled = 0;   // summed over the frames, as RenderStats::pixelsFilled
    double pixelsRedrawn = 0;  // the damaged area, summed
};

class DesktopApp {
public:
    static constexpr int kExitNoGraphics = 3;

    // Opens the window, starts the engine at build index 0 at the window's size and runs until
    // the window is closed or the engine asks to quit. Returns the process exit code.
    int Run(Engine& engine, const DesktopOptions& options);

    // When the first frame was handed to the display.
    std::chrono::steady_clock::time_point firstFrameShownAt() const { return _firstFrameShownAt; }
    // Turns of the loop: engine frames run, whether or not they changed the picture.
    long framesShown() const { return _framesShown; }
    const DesktopDrawTotals& drawTotals() const { return _drawTotals; }
    // How the window keeps its pixels between frames (after Run: how it did).
    BackBufferMemory::Kind backBufferKind() const { return _backBufferKind; }

private:
    bool Open(Engine& engine, const DesktopOptions& options);
    void Loop(Engine& engine, const DesktopOptions& options);
    // False once the player has closed the window.
    bool PumpEvents();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetPaused(bool paused);
    void FollowDrawableSize(Engine& engine);
    void Close(Engine& engine);

    Engine* _engine = nullptr;  // while it runs
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<GlRenderer> _renderer;
    std::unique_ptr<SdlAudioOutput> _audio;
    std::unique_ptr<SdlInputBridge> _input;
    std::unique_ptr<FramePacer> _pacer;
    std::unique_ptr<BackBufferMemory> _backBuffer;
    std::function<bool(int width, int height)> _artFollowsScreen;
    SdlWindow::PixelSize _screen;
    ScreenDensity _density;
    std::chrono::steady_clock::time_point _firstFrameShownAt;
    bool _wholePictureShown = false;  // a frame with all its art was shown
    bool _paused = false;
    bool _closed = false;
    long _framesShown = 0;
    DesktopDrawTotals _drawTotals;
    BackBufferMemory::Kind _backBufferKind = BackBufferMemory::Kind::Unknown;
};

}  // namespace farm
