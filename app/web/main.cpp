// The web entry point: the game in a browser tab, one engine frame per animation frame while
// anything moves (see WebApp).
#include <emscripten/emscripten.h>

#include "TargetProbe.h"
#include "WebApp.h"

namespace {
// Made in main, not by a static initialiser: Box2D's world cannot be made that early in wasm.
farm::WebApp* app = nullptr;
}  // namespace

// For the browser test: where each pressable thing is (see TargetProbe.h).
extern "C" EMSCRIPTEN_KEEPALIVE const char* farm_web_targets(double step) {
    static std::string json;
    json = app ? farm::ScanTargets(app->engine(), step, app->canvas().pixelRatio()) : "[]";
    return json.c_str();
}

// For the browser test: the game's clock, its scene and whether it is waiting, as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* farm_web_status() {
    static std::string json;
    json = app ? app->StatusJson() : "{}";
    return json.c_str();
}

// For the browser test: holds the game's clock (or lets it go) and hands it `seconds` to play
// in the next frame, so that two pages can be shown the same moments (see WebApp::HoldClock).
extern "C" EMSCRIPTEN_KEEPALIVE void farm_web_clock(int held, double seconds) {
    if (app) app->HoldClock(held != 0, seconds);
}

int main() {
    app = new farm::WebApp();
    if (!app->Start()) {  // the page shows why
        delete app;
        app = nullptr;
        return 0;
    }
    app->Run();  // the page's animation frames and timers call it from now on
    return 0;
}
