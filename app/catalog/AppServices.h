// AppServices: what every entry point (the window, the browser, the headless runner) gives its
// engine besides the build list: the settings, the advert service, the URL opener, and the art
// index that tells each sprite's size.
#pragma once

namespace farm {

class Atlas;
class AdvertService;
struct AppSettings;
class Engine;
class UrlOpener;

struct AppServices {
    AppSettings& settings;
    AdvertService& adverts;
    UrlOpener& urlOpener;
    const Atlas& atlas;  // must outlive the engine, like the services
};

void ProvideAppServices(Engine& engine, const AppServices& services);

}  // namespace farm
