/*
 * Hands the engine pointers to services its caller owns and a lookup for sprite sizes.
 */
#include "AppServices.h"

#include "AdvertService.h"
#include "AppSettings.h"
#include "Atlas.h"
#include "Engine.h"
#include "SettingsStore.h"
#include "UrlOpener.h"

namespace farm {

void ProvideAppServices(Engine& engine, const AppServices& services) {
    engine.Provide<AppSettings>(&services.settings);
    engine.Provide<SettingsStore>(&services.store);
    if (const std::string problem = services.store.Load(services.settings); !problem.empty())
        engine.Log(problem);
    engine.Provide<AdvertService>(&services.adverts);
    engine.Provide<UrlOpener>(&services.urlOpener);
    const Atlas& atlas = services.atlas;
    // The lambda captures the atlas itself, not `services`, which AppSession::Open passes as a
    // temporary; a sprite the index lacks counts as 1 by 1.
    engine.SetSpriteSizes([&atlas](const std::string& sprite) {
        const AtlasEntry* entry = atlas.Find(sprite);
        return entry ? entry->worldSize : Vec2{1, 1};
    });
}

}  // namespace farm
