// WebApp: the game in a browser tab. It owns the engine, the services the app provides it (the
// settings, the local adverts, the URL opener, as AppSession does for the other entry points)
// and the browser's side of it (canvas, input, audio, art, the page), and runs one engine frame
// per animation frame of the page.
//
// The game waits (no frames, no sound) while the page is hidden, while it is held upright
// (the page then shows its "turn me" picture) and while the graphics are lost: a child who
// turns the phone away finds the game where it was. While pictures a frame needs are still
// on their way (an atlas page downloading, or being drawn), the game holds still and its time
// does not run.
//
// A game at rest asks for no animation frames: once the game is at rest (RestWatch: a scene
// left alone holds its idle loops still) and frames have run ticks and drawn nothing, with no
// input waiting, the loop stops, and a timer every kRestWakeSeconds plays the game's clock on
// (a hint, a routine, a sleeper's breath may be due) and draws what changed. Input, the page's
// visibility, a resize, a back gesture, a restored context or the test's clock ask for frames
// again at once. Until then, while something still moves at rest (the hint glove, a falling
// fruit), the frames go on and the engine draws at most Engine::kRestFramesPerSecond of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AppSettings.h"
#include "Atlas.h"
#include "Engine.h"
#include "LocalAdvertService.h"
#include "ScreenDensity.h"
#include "SettingsStore.h"
#include "SoundBank.h"
#include "WebArt.h"
#include "WebAudioOutput.h"
#include "WebCanvas.h"
#include "WebInput.h"
#include "WebPage.h"
#include "WebSettingsStorage.h"
#include "WebUrlOpener.h"

namespace farm {

class GlRenderer;

class WebApp {
public:
    WebApp();
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // False when the game cannot run in this browser; the page then shows why, in a picture.
    bool Start();
    // Runs the game's frames from now on, as long as the page lives.
    void Run();
    // One frame of the page: an animation frame, or a timer's at rest.
    void Frame();

    // How often a page at rest wakes to play the game's clock on, at most.
    static constexpr double kRestWakeSeconds = 0.25;

    Engine& engine() { return *_engine; }
    const WebCanvas& canvas() const { return _canvas; }
    // For the browser test, which shows two pages the same moments: with the clock held the
    // game's time moves on only by the seconds handed over here (one frame's worth at a time).
    // A page opened with ?clock=0 starts held, and ?seed=N fixes the random source.
    void HoldClock(bool held, double seconds);
    // {"time": game seconds, "scene": name, "paused": waiting?, "artScale": page pixels per
    // index pixel, "vectorArt": drawn from the SVG sources?}, for the browser test.
    std::string StatusJson() const;

private:
    void SetPaused(bool paused);
    bool MakeRenderer();
    void DropRenderer();
    void PrepareOneSound();
    static int OnAnimationFrame(double time, void* self);
    static void OnRestTimer(void* self);
    // Animation frames again (they may have stopped at rest), the clock caught up first.
    void Wake();
    void RequestFrames();
    void Rest();
    bool NothingToDraw() const;

    // The services outlive the engine, so no answer of theirs can reach a component that is gone.
    AppSettings _settings;
    WebSettingsStorage _storage;
    SettingsStore _store{&_storage};
    // No advertising network is linked to the page: no adverts, unless ?ads=local asks for
    // the stand-in card (demonstrations, the browser tests).
    std::unique_ptr<AdvertService> _adverts;
    WebUrlOpener _urlOpener;
    WebPage _page;
    WebCanvas _canvas;
    ScreenDensity _density;
    SoundBank _sounds;
    WebAudioOutput _audio;
    Atlas _atlas;
    WebArt _art{_atlas};
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<WebInput> _input;
    std::unique_ptr<GlRenderer> _renderer;
    std::vector<std::string> _soundsToPrepare;
    double _lastFrameTime = 0;
    bool _paused = false;
    bool _clockHeld = false;
    double _heldTime = 0;  // handed over while the clock is held, not yet played
    bool _drawnOnce = false;
    bool _animating = false;  // animation frames are asked for
    bool _resting = false;    // they are not: the rest timer plays the clock on
    long _restTimer = 0;
    int _stillFrames = 0;  // frames in a row that ran ticks and drew nothing
};

}  // namespace farm
