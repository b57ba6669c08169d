// WebApp: the game in a browser tab. It owns the engine, the services the app provides it (the
// settings, the local adverts, the URL opener, as AppSession does for the other entry points)
// and the browser's side of it (canvas, input, audio, art, the page), and runs one engine frame
// per animation frame of the page.
//
// The game waits (no frames, no sound) while the page is hidden, while it is held upright
// (the page then shows its "turn me" picture) and while the graphics are lost: a child who
// turns the phone away finds the game where it was. While pictures a frame needs are still
// on their way (an atlas page downloading), the game holds still and its time does not run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AppSettings.h"
#include "Atlas.h"
#include "Engine.h"
#include "LocalAdvertService.h"
#include "ScreenDensity.h"
#include "SoundBank.h"
#include "WebArt.h"
#include "WebAudioOutput.h"
#include "WebCanvas.h"
#include "WebInput.h"
#include "WebPage.h"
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

    Engine& engine() { return *engine_; }
    const WebCanvas& canvas() const { return canvas_; }
    // {"time": game seconds, "scene": name, "paused": waiting?}, for the browser test.
    std::string StatusJson() const;

private:
    void SetPaused(bool paused);
    bool MakeRenderer();
    void DropRenderer();
    void PrepareOneSound();

    // The services outlive the engine, so no answer of theirs can reach a component that is gone.
    AppSettings settings_;
    LocalAdvertService adverts_;
    WebUrlOpener urlOpener_;
    WebPage page_;
    WebCanvas canvas_;
    ScreenDensity density_;
    SoundBank sounds_;
    WebAudioOutput audio_;
    Atlas atlas_;
    WebArt art_{atlas_};
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<WebInput> input_;
    std::unique_ptr<GlRenderer> renderer_;
    std::vector<std::string> soundsToPrepare_;
    double lastFrameTime_ = 0;
    bool paused_ = false;
    bool drawnOnce_ = false;
};

}  // namespace farm
