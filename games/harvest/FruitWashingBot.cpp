/*
 * Plays the washing stage with a simulated finger, one small step per Act call. A carry or a scrub
 * in progress is continued first; otherwise the next action is chosen from the scene's colliders
 * and the fruit point's children, so no list of rounds is kept. _carrying and _scrubbing serve
 * both as mode and as step counter, zero meaning idle, and _finger keeps its press from one call
 * to the next.
 */
#include "FruitWashingBot.h"

#include "Collider.h"
#include "DirtyFruit.h"
#include "Engine.h"
#include "HarvestNames.h"

namespace farm {

namespace {
constexpr int kCarrySteps = 12;      // frames to carry a fruit over
constexpr float kScrubReach = 0.6f;  // how far either side of the fruit the hand rubs
constexpr double kStuckAfter = 20;

class FruitWashingBot : public Bot {
public:
    void Act(Engine& engine) override {
        if (engine.activeScene().name() != kFruitWashingScene) return;
        Scene& scene = engine.activeScene();
        if (_carrying > 0) return Carry(engine);
        if (_scrubbing > 0) return Scrub(engine, scene);

        if (Collider* tap = ColliderOf(scene, kTapObject); tap && tap->enabled) {
            TapOnce(engine, tap->object().position().xy() + tap->offset);
            return;
        }
        // The tap no longer answers by now: this lifts the press TapOnce left down, as Carry and
        // Scrub lift their own.
        if (_finger.isDown()) {
            _finger.Up(engine);
            return;
        }
        if (Object* fruit = RestingFruit(engine); fruit && CartOpen(scene)) {
            // Both ends are fixed before the press, because the fruit moves with the finger once
            // it is dragged.
            _from = fruit->position().xy();
            _to = scene.FindObject(kDropPointObject)->position().xy();
            _finger.Down(engine, _from);
            _carrying = 1;
            return;
        }
        if (FruitOnCart(scene)) {
            _finger.Down(engine, CartCentre(scene));
            _scrubbing = 1;
            return;
        }
        if (engine.time() - _lastAction > kStuckAfter) _trouble = "nothing to wash for a long while";
    }

    std::string Trouble() const override { return _trouble; }

private:
    static Collider* ColliderOf(Scene& scene, const char* name) {
        Object* o = scene.FindObject(name);
        return o ? o->GetComponent<Collider>() : nullptr;
    }
    static bool CartOpen(Scene& scene) {
        Collider* cart = ColliderOf(scene, kCartObject);
        return cart && cart->enabled;
    }
    static Vec2 CartCentre(Scene& scene) { return scene.FindObject(kDropPointObject)->position().xy(); }
    static bool FruitOnCart(Scene& scene) {
        Object* point = scene.FindObject(kFruitPointObject);
        return point && point->childCount() > 0;
    }
    // A fruit the rabbit has put down: on its own, and still to be picked up.
    static Object* RestingFruit(Engine& engine) {
        for (DirtyFruit* fruit : engine.FindAll<DirtyFruit>()) {
            Object& o = fruit->object();
            const Collider* col = o.GetComponent<Collider>();
            // A parent means the fruit is in the rabbit's paws or on the cart.
            if (!o.parent() && col && col->enabled && !o.isDestroyed()) return &o;
        }
        return nullptr;
    }

    void TapOnce(Engine& engine, Vec2 at) {
        _finger.Down(engine, at);
        _lastAction = engine.time();
    }

    void Carry(Engine& engine) {
        if (_carrying <= kCarrySteps) {
            // Step 1 goes a twelfth of the way, step 6 half and step 12 exactly to _to; the call
            // after that lifts the finger. Without the cast, integer division would give 0 until
            // step 12.
            _finger.MoveTo(engine, _from + (_to - _from) * (static_cast<float>(_carrying) / kCarrySteps));
            ++_carrying;
            return;
        }
        _finger.Up(engine);
        _carrying = 0;
        _lastAction = engine.time();
    }

    // Rubs from side to side over the fruit until the cart lets it go.
    void Scrub(Engine& engine, Scene& scene) {
        if (!FruitOnCart(scene)) {
            _finger.Up(engine);
            _scrubbing = 0;
            _lastAction = engine.time();
            return;
        }
        // Four steps make one stroke, then the direction flips: steps 4 to 7 put the hand at -0.6,
        // -0.3, 0 and 0.3, and step 8 starts back from 0.6.
        const float side = (_scrubbing / 4) % 2 ? kScrubReach : -kScrubReach;
        const float along = static_cast<float>(_scrubbing % 4) / 4;
        _finger.MoveTo(engine, CartCentre(scene) + Vec2{-side + 2 * side * along, 0});
        ++_scrubbing;
    }

    Finger _finger{Finger::kBotTouch};
    Vec2 _from, _to;
    int _carrying = 0;
    int _scrubbing = 0;
    double _lastAction = 0;
    std::string _trouble;
};
}  // namespace

std::unique_ptr<Bot> MakeFruitWashingBot() {
    return std::make_unique<FruitWashingBot>();
}

}  // namespace farm
