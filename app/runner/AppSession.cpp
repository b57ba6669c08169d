/*
 * Builds one engine with its services and steps it by simulated time. Both constructors set up
 * settings, storage, adverts and URL opener, then pass a scene list to Open, which loads the art
 * index, creates the engine and provides the services to it. RunFor counts fixed frames, while
 * PlayFor watches the engine's own clock; both stop early once the engine is asked to quit.
 */
#include "AppSession.h"

#include <cstdio>
#include <filesystem>

#include "AppServices.h"
#include "AssetsDirectory.h"
#include "LocalAdvertService.h"
#include "MemorySettingsStorage.h"
#include "RecordingUrlOpener.h"
#include "SceneCatalog.h"
#include "ScriptedAdvertService.h"
#include "SettingsFile.h"
#include "UnavailableAdvertService.h"

namespace farm {

// A name that is neither a script's nor "none", an unknown one included, gets the local service.
std::unique_ptr<AdvertService> MakeAdvertService(const std::string& name) {
    if (const std::optional<AdvertScript> script = AdvertScript::Named(name))
        return std::make_unique<ScriptedAdvertService>(*script);
    if (name == "none") return std::make_unique<UnavailableAdvertService>();
    return std::make_unique<LocalAdvertService>();
}

namespace {
std::unique_ptr<SettingsStorage> MakeSettingsStorage(const RunnerOptions& options) {
    if (options.settingsFile.empty()) return std::make_unique<MemorySettingsStorage>();
    return std::make_unique<SettingsFile>(options.settingsFile);
}
}  // namespace

AppSession::AppSession(const RunnerOptions& options, std::unique_ptr<AdvertService> adverts,
                       std::unique_ptr<UrlOpener> urlOpener, uint64_t seed)
    : _settings(options.settings),
      _storage(MakeSettingsStorage(options)),
      _store(_storage.get()),
      _adverts(adverts ? std::move(adverts) : MakeAdvertService(options.Adverts())),
      _urlOpener(urlOpener ? std::move(urlOpener) : std::make_unique<RecordingUrlOpener>()),
      _frameSeconds(1.0 / options.fps) {
    Open(MakeSceneCatalog(), seed, options);
}

AppSession::AppSession(const RunnerOptions& options, SceneList scenes)
    : _settings(options.settings),
      _storage(MakeSettingsStorage(options)),
      _store(_storage.get()),
      _adverts(MakeAdvertService(options.Adverts())),
      _urlOpener(std::make_unique<RecordingUrlOpener>()),
      _frameSeconds(1.0 / options.fps) {
    Open(std::move(scenes), 0, options);
}

void AppSession::Open(SceneList scenes, uint64_t seed, const RunnerOptions& options) {
    // Headless runs know the art's sizes too, so a screenshot frames what the window shows.
    const std::string index = AssetsDirectory() + "/atlas.txt";
    // A missing index passes silently, since the art may not be built; only a file that exists but
    // fails to load is reported.
    if (!_atlas.Load(index) && std::filesystem::exists(index))
        std::fprintf(stderr, "farm: the art index %s is damaged (%s); the game goes on without its art\n",
                     index.c_str(), _atlas.error().c_str());
    EngineConfig config;
    // A seed of 0 means none was given, as from the scene-list constructor, and the options' seed
    // is used.
    config.seed = seed ? seed : options.seed;
    config.screenWidth = options.width;
    config.screenHeight = options.height;
    _engine = std::make_unique<Engine>(std::move(scenes), config);
    ProvideAppServices(*_engine, {_settings, _store, *_adverts, *_urlOpener, _atlas});
    _music.on = options.music;
    _engine->Provide<MusicPreference>(&_music);
}

void AppSession::Start(const std::string& scene) {
    _engine->Start(0);
    if (!scene.empty()) _engine->LoadScene(scene);
}

void AppSession::RunFor(double seconds) {
    // Adding 0.5 rounds to the nearest frame: at 60 fps, 0.02 s is 1.2 frames and runs 1, and a
    // quotient just under 60 still runs 60.
    const long frames = static_cast<long>(seconds / _frameSeconds + 0.5);
    for (long i = 0; i < frames && !_engine->QuitRequested(); ++i) Frame();
}

}  // namespace farm

namespace farm {

void AppSession::PlayFor(double seconds, const std::function<void()>& beforeTick) {
    // The half tick taken off keeps rounding in the summed clock from adding one display frame too
    // many.
    const double until = _engine->time() + seconds - Engine::kTickSeconds / 2;
    while (_engine->time() < until && !_engine->QuitRequested()) DisplayFrame(beforeTick);
}

}  // namespace farm
