// SceneFixture: one headless app for a test, with the app manager (GameManager and its sound
// source) in place as the title would leave it, a fixed frame time, a seeded random source
// and one finger to play with.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Animator.h"
#include "AudioSource.h"
#include "Bot.h"
#include "Engine.h"
#include "GameManager.h"
#include "SceneCatalog.h"

namespace farm::testing {

class SceneFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // Opens a scene of the given build list (the app's own catalog by default).
    void Open(const std::string& scene, SceneList list = MakeSceneCatalog(), uint64_t seed = 1) {
        finger = Finger{};
        EngineConfig config;
        config.seed = seed;
        _engine.reset();  // engines nest: the previous one must be gone before the next begins
        _engine = std::make_unique<Engine>(std::move(list), config);
        Object& app = _engine->CreateObject("AppManager");
        auto& sfx = app.AddComponent<AudioSource>();
        app.AddComponent<GameManager>().sfx = &sfx;
        const int index = _engine->sceneList().IndexOf(scene);
        ASSERT_GE(index, 0) << "no scene " << scene;
        _engine->Start(index);
    }

    Engine& engine() { return *_engine; }
    EventLog& events() { return _engine->events(); }
    Object* Find(const std::string& name) { return _engine->activeScene().FindObject(name); }
    template <class T>
    T& The() {
        auto all = _engine->FindAll<T>();
        EXPECT_FALSE(all.empty());
        return *all.front();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine->Frame(kFrame);
    }
    // Runs whole frames until at least `seconds` have passed.
    void Run(double seconds) {
        const double until = _engine->time() + seconds - 1e-9;
        while (_engine->time() < until) _engine->Frame(kFrame);
    }

    // The finger, one frame per step, as a child's touch arrives.
    void Press(Vec2 world) {
        finger.Down(*_engine, world);
        Frames(1);
    }
    void MoveTo(Vec2 world) {
        finger.MoveTo(*_engine, world);
        Frames(1);
    }
    // Moves in even steps, one frame each.
    void DragTo(Vec2 world, int steps = 10) {
        const Vec2 from = _engine->ScreenToWorld(finger.screenPosition());
        for (int i = 1; i <= steps; ++i) MoveTo(from + (world - from) * (static_cast<float>(i) / steps));
    }
    void Release() {
        finger.Up(*_engine);
        Frames(1);
    }
    void Tap(Vec2 world) {
        Press(world);
        Release();
    }

    // Lets the bot play for `seconds` (until the menu shows, at most), checking the scene's
    // promises after every frame: the first broken one, else what troubled the bot ("": none).
    std::string PlayChecked(Bot& bot, double seconds, InvariantCheck check) {
        const double until = _engine->time() + seconds;
        while (_engine->time() < until && _engine->activeScene().name() != "Menu") {
            bot.Act(*_engine);
            Frames(1);
            if (std::string broken = check(*_engine); !broken.empty()) return broken;
        }
        return bot.Trouble();
    }

    bool InState(const std::string& object, const std::string& state) {
        Object* o = Find(object);
        Animator* a = o ? o->GetComponent<Animator>() : nullptr;
        return a && a->IsInState(state);
    }

    Finger finger;

private:
    std::unique_ptr<Engine> _engine;
};

}  // namespace farm::testing
