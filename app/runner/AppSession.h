// AppSession: the app as every entry point runs it (the window, the headless runner, the
// tests): the build list, the settings, the art index (sprite sizes), the advert service and
// the URL opener provided to one engine. The services outlive the engine, so no answer of
// theirs can reach a component that is gone.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AdvertService.h"
#include "AppSettings.h"
#include "Atlas.h"
#include "CommandLine.h"
#include "Engine.h"
#include "SettingsStore.h"
#include "GameManager.h"
#include "UrlOpener.h"

namespace farm {

// "local" (the stand-in card), "none" (a service that reports itself unavailable), or a
// scripted failure: "fail-init", "fail-load", "fail-show".
std::unique_ptr<AdvertService> MakeAdvertService(const std::string& name);

class AppSession {
public:
    // Without an advert service of its own, the session makes the one the options name; without
    // a URL opener, addresses are only recorded ("open <url>" events), as headless runs want.
    explicit AppSession(const RunnerOptions& options, std::unique_ptr<AdvertService> adverts = nullptr,
                        std::unique_ptr<UrlOpener> urlOpener = nullptr, uint64_t seed = 0);
    // The same over a build list of the caller's (a test's stages).
    AppSession(const RunnerOptions& options, SceneList scenes);

    // Opens the title; with a scene name, goes straight on to that scene after the first frame.
    void Start(const std::string& scene = {});
    // One tick of the options' frame time (the tests step the game so).
    void Frame() { _engine->Frame(_frameSeconds); }
    void RunFor(double seconds);
    // One frame of the display the options simulate (--fps): the ticks its time holds, each
    // after `beforeTick` (the bots), then the drawing.
    void DisplayFrame(const std::function<void()>& beforeTick = {}) {
        _engine->DisplayFrame(_frameSeconds, beforeTick);
    }
    // Display frames until the game's clock has run this many seconds on from now.
    void PlayFor(double seconds, const std::function<void()>& beforeTick = {});

    Engine& engine() { return *_engine; }
    AppSettings& settings() { return _settings; }
    // Where the grown-ups' choices are kept: the options' settings file, or memory.
    SettingsStorage& settingsStorage() { return *_storage; }
    AdvertService& adverts() { return *_adverts; }
    // The art index beside the binary; empty when the art was not built.
    const Atlas& atlas() const { return _atlas; }
    // The time of one simulated display frame (1 / --fps).
    double frameSeconds() const { return _frameSeconds; }

private:
    void Open(SceneList scenes, uint64_t seed, const RunnerOptions& options);

    AppSettings _settings;
    std::unique_ptr<SettingsStorage> _storage;
    SettingsStore _store;
    MusicPreference _music;
    std::unique_ptr<AdvertService> _adverts;
    std::unique_ptr<UrlOpener> _urlOpener;
    Atlas _atlas;
    double _frameSeconds;
    std::unique_ptr<Engine> _engine;
};

}  // namespace farm
