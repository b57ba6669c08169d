#include "AppSession.h"

#include "LocalAdvertService.h"
#include "SceneCatalog.h"
#include "ScriptedAdvertService.h"

namespace farm {

std::unique_ptr<AdvertService> MakeAdvertService(const std::string& name) {
    if (const std::optional<AdvertScript> script = AdvertScript::Named(name))
        return std::make_unique<ScriptedAdvertService>(*script);
    return std::make_unique<LocalAdvertService>();
}

AppSession::AppSession(const RunnerOptions& options, std::unique_ptr<AdvertService> adverts)
    : settings_(options.settings),
      adverts_(adverts ? std::move(adverts) : MakeAdvertService(options.ads)),
      frameSeconds_(1.0 / options.fps) {
    EngineConfig config;
    config.seed = options.seed;
    config.screenWidth = options.width;
    config.screenHeight = options.height;
    engine_ = std::make_unique<Engine>(MakeSceneCatalog(), config);
    engine_->Provide<AppSettings>(&settings_);
    engine_->Provide<AdvertService>(adverts_.get());
    engine_->Provide<UrlOpener>(&urlOpener_);
}

void AppSession::Start(const std::string& scene) {
    engine_->Start(0);
    if (!scene.empty()) engine_->LoadScene(scene);
}

void AppSession::RunFor(double seconds) {
    const long frames = static_cast<long>(seconds / frameSeconds_ + 0.5);
    for (long i = 0; i < frames && !engine_->QuitRequested(); ++i) Frame();
}

}  // namespace farm
