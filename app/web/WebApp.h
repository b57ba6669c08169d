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
    // One animation frame of the page.
    void Frame();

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
};

}  // namespace farm
