// Test support: the whole app, as the headless runner runs it (the real build list, settings,
// advert service and URL opener), at 64 frames a second: a power of two, so that frame times
// add up exactly and a wait of whole seconds ends on a frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AppSession.h"
#include "Bot.h"
#include "GameManager.h"
#include "UiCanvas.h"

namespace farm::testing {

class AppFixture : public ::testing::Test {
protected:
    static constexpr int kFps = 64;
    static constexpr double kFrame = 1.0 / kFps;

    // Starts at the title; with a scene name, goes on to it after the first frame.
    void StartApp(const std::string& scene = {}, std::unique_ptr<AdvertService> adverts = nullptr) {
        RunnerOptions options;
        options.headless = true;
        options.fps = kFps;
        options.width = _screenWidth;
        options.height = _screenHeight;
        options.settingsFile = _settingsFile;
        if (!_ads.empty()) options.ads = _ads;
        options.music = _music;
        _session.reset();  // a started app first, so that its app manager is gone before the next one's
        _session = std::make_unique<AppSession>(options, std::move(adverts));
        if (_audio) engine().SetAudioOutput(_audio);
        _session->Start(scene);
        if (!scene.empty()) Frame();
    }

    AppSession& session() { return *_session; }
    Engine& engine() { return _session->engine(); }
    GameManager& gm() { return *GameManager::instance; }
    const std::string& sceneName() { return engine().activeScene().name(); }

    void Frame() { _session->Frame(); }
    void Run(double seconds) { _session->RunFor(seconds); }
    // Runs until the condition holds, at most `limit` seconds; false if it never did.
    bool RunUntil(const std::function<bool()>& done, double limit) {
        for (double t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    void PressBack() {
        engine().input().PushKeyDown(Key::Back);
        engine().input().PushKeyUp(Key::Back);
        Frame();
    }

    // A tap on a UI object or a point of the world: down in one frame, up in the next.
    void TapUi(const std::string& objectName) {
        Object* o = engine().activeScene().FindObject(objectName);
        ASSERT_NE(o, nullptr) << objectName;
        _finger.DownOnScreen(engine(), *UiCanvas::ScreenPointOf(*o));
        Frame();
        _finger.Up(engine());
        Frame();
    }
    void TapWorld(Vec2 world) {
        _finger.Down(engine(), world);
        Frame();
        _finger.Up(engine());
        Frame();
    }

    size_t Count(std::string_view kind, std::string_view text, size_t since = 0) {
        return engine().events().Count(kind, text, since);
    }
    // The time of the first such event since the mark; -1 when there is none.
    double TimeOf(std::string_view kind, std::string_view text, size_t since = 0) {
        for (const LoggedEvent& e : engine().events().Since(since, kind))
            if (e.text == text) return e.time;
        return -1;
    }

    Finger _finger;
    // Where the app's sound goes (none: the event log alone says what sounded), and whether its
    // music starts on (--no-music when not).
    AudioOutput* _audio = nullptr;
    bool _music = true;
    // The screen the app is started on, in pixels.
    int _screenWidth = RunnerOptions{}.width, _screenHeight = RunnerOptions{}.height;
    // Where the grown-ups' settings are kept ("": in memory) and the advert service ("": the
    // headless runner's own), for the app started next.
    std::string _settingsFile, _ads;

private:
    std::unique_ptr<AppSession> _session;
};

}  // namespace farm::testing
