// CatchFixture: the catch-the-fruit scene in a headless app, between a title and a menu, with
// helpers to read the score bar as the child sees it and to let fruit fall onto the rabbit.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Camera.h"
#include "CatchManager.h"
#include "CatchScene.h"
#include "CatchingRabbit.h"
#include "FallingFruit.h"
#include "FruitDropper.h"
#include "SceneFixture.h"
#include "SpriteRenderer.h"
#include "VectorMath.h"

namespace farm::testing {

class CatchFixture : public SceneFixture {
protected:
    static constexpr float kGrip = 1.5f;       // where a finger holds the rabbit, above its feet
    static constexpr float kBasketRim = 1.4f;  // the top of the catch zone above the rabbit's feet

    static void BuildBareScene(Scene& scene) {
        Object& camera = scene.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Camera>();
    }
    static SceneList Scenes() {
        SceneList list;
        list.Add("Title", BuildBareScene);
        list.Add("Menu", BuildBareScene);
        list.Add("CatchTheFruit", BuildCatchScene);
        return list;
    }

    // Opens the game. With a quiet sky the dropper's first pair is taken away and no other
    // follows, so that a test lets fall exactly the fruit it wants.
    void OpenGame(uint64_t seed = 1, bool quietSky = true) {
        Open("CatchTheFruit", Scenes(), seed);
        if (quietSky) FruitDropper::instance->delay = 1e6f;
        Frames(1);
        _started = engine().time();
        if (quietSky)
            for (Object* fruit : FruitInTheAir()) engine().Destroy(*fruit);
        Frames(1);
    }

    CatchManager& game() { return *CatchManager::instance; }
    CatchingRabbit& rabbit() { return *CatchingRabbit::instance; }
    Vec3 RabbitAt() { return rabbit().object().position(); }
    Vec2 Grip() { return RabbitAt().xy() + Vec2{0, kGrip}; }
    // The score as the bar shows it.
    int Score() { return static_cast<int>(std::lround(game().scoreBar->value() * 100)); }
    const std::string& Slot(int i) { return game().catchSlots.at(i)->sprite.name; }
    size_t Catches(size_t since = 0) { return events().Count("sfx", "catch", since); }
    size_t Hits(size_t since = 0) { return events().Count("sfx", "oops", since); }

    std::vector<Object*> FruitInTheAir() {
        std::vector<Object*> out;
        for (FallingFruit* fruit : engine().FindAll<FallingFruit>())
            if (!fruit->object().isDestroyed()) out.push_back(&fruit->object());
        return out;
    }

    // A fruit falling straight away, `height` above the basket's rim, at x.
    Object& Drop(float x, const std::string& sprite, float height = 1) {
        FruitDropper& dropper = *FruitDropper::instance;
        Object& fruit = engine().Instantiate(*dropper.fruitTemplate, dropper.fruitParent.get());
        fruit.SetPosition({x, RabbitAt().y + kBasketRim + height, 0});
        fruit.GetComponent<SpriteRenderer>()->sprite.name = sprite;
        return fruit;
    }
    // Lets one fruit fall onto the standing rabbit and waits until it is gone.
    void Feed(const std::string& sprite = "apple") {
        Drop(RabbitAt().x, sprite);
        RunUntil([&] { return FruitInTheAir().empty(); }, 3);
    }

    // Runs frame by frame until the condition holds (or the time is up); true if it held.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double until = engine().time() + seconds;
        while (!done()) {
            if (engine().time() >= until) return false;
            Frames(1);
        }
        return true;
    }
    // Runs until just after the draining score's next turn, which comes every 2 s from the start.
    void AfterDrainTurn() {
        const double period = CatchManager::kDrainSeconds;
        const double next = _started + period * std::ceil((engine().time() - _started) / period + 1e-6);
        Run(next - engine().time() + 0.05);
    }

    double _started = 0;
};

}  // namespace farm::testing
