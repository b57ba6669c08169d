// AppSession: the app as every entry point runs it (the window, the headless runner, the
// tests): the build list, the settings, the art index (sprite sizes), the advert service and
// the URL opener provided to one engine. The services outlive the engine, so no answer of
// theirs can reach a component that is gone.
#pragma once

#include <memory>
#include <string>

#include "AdvertService.h"
#include "AppSettings.h"
#include "Atlas.h"
#include "CommandLine.h"
#include "Engine.h"
#include "UrlOpener.h"

namespace farm {

// "local", or a scripted failure: "fail-init", "fail-load", "fail-show".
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
    void Frame() { engine_->Frame(frameSeconds_); }
    void RunFor(double seconds);

    Engine& engine() { return *engine_; }
    AppSettings& settings() { return settings_; }
    AdvertService& adverts() { return *adverts_; }
    // The art index beside the binary; empty when the art was not built.
    const Atlas& atlas() const { return atlas_; }
    double frameSeconds() const { return frameSeconds_; }

private:
    void Open(SceneList scenes, uint64_t seed, const RunnerOptions& options);

    AppSettings settings_;
    std::unique_ptr<AdvertService> adverts_;
    std::unique_ptr<UrlOpener> urlOpener_;
    Atlas atlas_;
    double frameSeconds_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace farm
