/*
 * Plays the washing stage by itself with a simulated finger, doing at most one step per call. A
 * carry or a scrub in progress comes first; otherwise it presses the tap, lifts a finger left
 * down, carries a waiting fruit to an open cart, or begins to rub a fruit lying there. It reads
 * its next task from the scene's colliders and parents, not from a script. If nothing has been
 * finished for long enough, it reports trouble.
 */
#include "MiniGame2S2Bot.h"

#include "Collider.h"
#include "Engine.h"
#include "MG2S2BuahManager.h"

namespace farm {

namespace {
constexpr int kCarrySteps = 12;      // frames to carry a fruit over
constexpr float kScrubReach = 0.6f;  // how far either side of the fruit the hand rubs
constexpr double kStuckAfter = 20;

class MiniGame2S2Bot : public Bot {
public:
    void Act(Engine& engine) override {
        if (engine.activeScene().name() != "MiniGame2-2") return;
        Scene& scene = engine.activeScene();
        if (carrying_ > 0) return Carry(engine);
        if (scrubbing_ > 0) return Scrub(engine, scene);

        // The tap switches its own collider off when pressed, so the next call falls through to
        // the branch that lifts the finger.
        if (Collider* tap = ColliderOf(scene, "Keran"); tap && tap->enabled) {
            TapOnce(engine, tap->object().position().xy() + tap->offset);
            return;
        }
        if (finger_.isDown()) {
            finger_.Up(engine);
            return;
        }
        if (Object* fruit = RestingFruit(engine); fruit && CartOpen(scene)) {
            from_ = fruit->position().xy();
            to_ = scene.FindObject("DropPoint")->position().xy();
            finger_.Down(engine, from_);
            carrying_ = 1;
            return;
        }
        if (FruitOnCart(scene)) {
            finger_.Down(engine, CartCentre(scene));
            scrubbing_ = 1;
            return;
        }
        // lastAction_ moves on with a press of the tap, a drop or the end of a scrub. The idle
        // stretches between them, such as the filling tub and the rabbit's walk, must stay under
        // 20 seconds.
        if (engine.time() - lastAction_ > kStuckAfter) trouble_ = "nothing to wash for a long while";
    }

    std::string Trouble() const override { return trouble_; }

private:
    static Collider* ColliderOf(Scene& scene, const char* name) {
        Object* o = scene.FindObject(name);
        return o ? o->GetComponent<Collider>() : nullptr;
    }
    static bool CartOpen(Scene& scene) {
        Collider* cart = ColliderOf(scene, "Cart");
        return cart && cart->enabled;
    }
    static Vec2 CartCentre(Scene& scene) { return scene.FindObject("DropPoint")->position().xy(); }
    static bool FruitOnCart(Scene& scene) {
        Object* point = scene.FindObject("FruitPoint");
        return point && point->childCount() > 0;
    }
    // A fruit the rabbit has put down: on its own, and still to be picked up.
    static Object* RestingFruit(Engine& engine) {
        for (MG2S2BuahManager* fruit : engine.FindAll<MG2S2BuahManager>()) {
            Object& o = fruit->object();
            const Collider* col = o.GetComponent<Collider>();
            // The collider test leaves out a clean fruit in flight, which has no parent but can no
            // longer be dragged.
            if (!o.parent() && col && col->enabled && !o.isDestroyed()) return &o;
        }
        return nullptr;
    }

    void TapOnce(Engine& engine, Vec2 at) {
        finger_.Down(engine, at);
        lastAction_ = engine.time();
    }

    void Carry(Engine& engine) {
        if (carrying_ <= kCarrySteps) {
            // carrying_ runs from 1 to 12, so the finger covers 1/12 of the way first and lands
            // exactly on the target at 12/12. The next call releases it there.
            finger_.MoveTo(engine, from_ + (to_ - from_) * (static_cast<float>(carrying_) / kCarrySteps));
            ++carrying_;
            return;
        }
        finger_.Up(engine);
        carrying_ = 0;
        lastAction_ = engine.time();
    }

    // Rubs from side to side over the fruit until the cart lets it go.
    void Scrub(Engine& engine, Scene& scene) {
        // The cart unparents the fruit once the last spot is gone, and that is the signal to stop
        // rubbing.
        if (!FruitOnCart(scene)) {
            finger_.Up(engine);
            scrubbing_ = 0;
            lastAction_ = engine.time();
            return;
        }
        // Four calls make one sweep and the side flips for the next. Calls 1, 2 and 3 give x
        // offsets of 0.3, 0 and -0.3, call 4 gives -0.6, and then the hand turns back. Each step
        // is 0.3 units, well over the 0.1 the cart needs to count a stroke.
        const float side = (scrubbing_ / 4) % 2 ? kScrubReach : -kScrubReach;
        const float along = static_cast<float>(scrubbing_ % 4) / 4;
        finger_.MoveTo(engine, CartCentre(scene) + Vec2{-side + 2 * side * along, 0});
        ++scrubbing_;
    }

    Finger finger_;
    Vec2 from_, to_;
    int carrying_ = 0;
    int scrubbing_ = 0;
    double lastAction_ = 0;
    std::string trouble_;
};
}  // namespace

std::unique_ptr<Bot> MakeMiniGame2S2Bot() {
    return std::make_unique<MiniGame2S2Bot>();
}

}  // namespace farm
