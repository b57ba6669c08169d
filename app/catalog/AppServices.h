// AppServices: what every entry point (the window, the browser, the headless runner) gives its
// engine besides the build list: the settings and the store that keeps the grown-ups' choices
// between runs, the advert service, the URL opener, and the art index that tells each sprite's
// size.
#pragma once

namespace farm {

class Atlas;
class AdvertService;
struct AppSettings;
class Engine;
class SettingsStore;
class UrlOpener;

struct AppServices {
    AppSettings& settings;
    SettingsStore& store;
    AdvertService& adverts;
    UrlOpener& urlOpener;
    const Atlas& atlas;  // must outlive the engine, like the services
};

// Also reads the kept settings into `settings` (a line in the engine's log if they were damaged).
void ProvideAppServices(Engine& engine, const AppServices& services);

}  // namespace farm
