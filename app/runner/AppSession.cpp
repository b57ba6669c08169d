#include "AppSession.h"

#include <cstdio>
#include <filesystem>

#include "AppServices.h"
#include "AssetsDirectory.h"
#include "LocalAdvertService.h"
#include "RecordingUrlOpener.h"
#include "SceneCatalog.h"
#include "ScriptedAdvertService.h"

namespace farm {

std::unique_ptr<AdvertService> MakeAdvertService(const std::string& name) {
    if (const std::optional<AdvertScript> script = AdvertScript::Named(name))
        return std::make_unique<ScriptedAdvertService>(*script);
    return std::make_unique<LocalAdvertService>();
}

AppSession::AppSession(const RunnerOptions& options, std::unique_ptr<AdvertService> adverts,
                       std::unique_ptr<UrlOpener> urlOpener, uint64_t seed)
    : settings_(options.settings),
      adverts_(adverts ? std::move(adverts) : MakeAdvertService(options.ads)),
      urlOpener_(urlOpener ? std::move(urlOpener) : std::make_unique<RecordingUrlOpener>()),
      frameSeconds_(1.0 / options.fps) {
    Open(MakeSceneCatalog(), seed, options);
}

AppSession::AppSession(const RunnerOptions& options, SceneList scenes)
    : settings_(options.settings),
      adverts_(MakeAdvertService(options.ads)),
      urlOpener_(std::make_unique<RecordingUrlOpener>()),
      frameSeconds_(1.0 / options.fps) {
    Open(std::move(scenes), 0, options);
}

void AppSession::Open(SceneList scenes, uint64_t seed, const RunnerOptions& options) {
    // Headless runs know the art's sizes too, so a screenshot frames what the window shows.
    const std::string index = AssetsDirectory() + "/atlas.txt";
    if (!atlas_.Load(index) && std::filesystem::exists(index))
        std::fprintf(stderr, "farm: the art index %s is damaged (%s); the game goes on without its art\n",
                     index.c_str(), atlas_.error().c_str());
    EngineConfig config;
    config.seed = seed ? seed : options.seed;
    config.screenWidth = options.width;
    config.screenHeight = options.height;
    engine_ = std::make_unique<Engine>(std::move(scenes), config);
    ProvideAppServices(*engine_, {settings_, *adverts_, *urlOpener_, atlas_});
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
