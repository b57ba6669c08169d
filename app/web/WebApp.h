// WebApp: the game in a browser tab. It owns the engine and the browser's side of it (canvas,
// input, audio, the page) and runs one engine frame per animation frame of the page.
//
// The loop pauses while the page is hidden or held upright (the page then shows its "turn me"
// picture): a child who turns the phone away finds the game where it was, and silent.
#pragma once

#include <memory>

#include "Atlas.h"
#include "Engine.h"
#include "WebAudioOutput.h"
#include "WebCanvas.h"
#include "WebInput.h"
#include "WebPage.h"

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

private:
    void Pause(bool paused);
    bool MakeRenderer();
    void DropRenderer();
    void Draw();

    WebPage page_;
    WebCanvas canvas_;
    WebAudioOutput audio_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<WebInput> input_;
    std::unique_ptr<GlRenderer> renderer_;
    Atlas atlas_;
    double lastFrameTime_ = 0;
    bool paused_ = false;
    bool drawnOnce_ = false;
};

}  // namespace farm
