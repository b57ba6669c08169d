// The app's scenes for the tuber and washing tests, with a bare "Menu" to come back to while
// the app has no menu of its own yet, and a bot runner.
#pragma once

#include <functional>
#include <memory>

#include "Bot.h"
#include "Camera.h"
#include "Engine.h"
#include "SceneCatalog.h"

namespace farm::testing {

inline SceneList TuberStages() {
    SceneList list = MakeSceneCatalog();
    if (list.IndexOf("Menu") < 0)
        list.Add("Menu", [](Scene& scene) {
            Object& camera = scene.CreateObject("Main Camera");
            camera.tag = "MainCamera";
            camera.AddComponent<Camera>();
        });
    return list;
}

// Lets a scene's bot play until `done` holds or the time runs out; true when done.
inline bool PlayWithBot(Engine& engine, Bot& bot, double seconds, const std::function<bool()>& done) {
    const double until = engine.time() + seconds;
    while (engine.time() < until) {
        bot.Act(engine);
        engine.Frame(1.0 / 60);
        if (done()) return true;
    }
    return false;
}

}  // namespace farm::testing
