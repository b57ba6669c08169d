// AppSession: the app as the headless runner and the tests run it: the build list, the
// settings, the advert service and the URL opener provided to one engine. The services outlive
// the engine, so no answer of theirs can reach a component that is gone.
#pragma once

#include <memory>
#include <string>

#include "AdvertService.h"
#include "AppSettings.h"
#include "CommandLine.h"
#include "Engine.h"
#include "RecordingUrlOpener.h"

namespace farm {

// "local", or a scripted failure: "fail-init", "fail-load", "fail-show".
std::unique_ptr<AdvertService> MakeAdvertService(const std::string& name);

class AppSession {
public:
    // Without an advert service of its own, the session makes the one the options name.
    explicit AppSession(const RunnerOptions& options, std::unique_ptr<AdvertService> adverts = nullptr);

    // Opens the title; with a scene name, goes straight on to that scene after the first frame.
    void Start(const std::string& scene = {});
    void Frame() { engine_->Frame(frameSeconds_); }
    void RunFor(double seconds);

    Engine& engine() { return *engine_; }
    AppSettings& settings() { return settings_; }
    AdvertService& adverts() { return *adverts_; }
    double frameSeconds() const { return frameSeconds_; }

private:
    AppSettings settings_;
    std::unique_ptr<AdvertService> adverts_;
    RecordingUrlOpener urlOpener_;
    double frameSeconds_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace farm
