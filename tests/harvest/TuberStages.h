// The app's scenes for the tuber and washing tests, with a bare "Menu" to come back to while
// the app has no menu of its own yet, and a bot runner.
#pragma once

#include <functional>
#include <memory>
#include <string>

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

// Lets each scene's own bot play, as the tour does, until `scene` opens; true when it did.
inline bool PlayOnUntil(Engine& engine, const std::string& scene, double seconds) {
    std::unique_ptr<Bot> bot;
    int playing = -1;
    const double until = engine.time() + seconds;
    while (engine.time() < until) {
        if (engine.activeScene().name() == scene) return true;
        if (engine.activeScene().buildIndex() != playing) {
            playing = engine.activeScene().buildIndex();
            const BotFactory make = engine.sceneList().at(playing).makeBot;
            bot = make ? make() : nullptr;
        }
        if (bot) bot->Act(engine);
        engine.Frame(1.0 / 60);
    }
    return false;
}

}  // namespace farm::testing
