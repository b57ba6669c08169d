/*
 * Plays the harvest by itself with a simulated finger. Between pulls it looks for a planted tuber
 * whose picture matches the order, presses just above its root and drags upward over several
 * frames. After letting go it waits for the basket trip and the new order before it looks again.
 * If no match turns up for long enough, it reports trouble.
 */
#include "MiniGame2Bot.h"

#include "Engine.h"
#include "SpriteRenderer.h"
#include "UmbiController.h"

namespace farm {

namespace {
constexpr float kGrip = 0.4f;         // where a finger takes hold, above the tuber's root
constexpr float kPullStep = 0.25f;    // per frame
constexpr int kPullSteps = 7;         // 1.75 units: well past the pull distance
constexpr double kHarvestWait = 1.8;  // the tuber's trip to the basket and the new order
constexpr double kLostAfter = 10;

class MiniGame2Bot : public Bot {
public:
    void Act(Engine& engine) override {
        if (engine.activeScene().name() != "MiniGame2") return;
        // A pull under way goes on before anything else is considered, so the finger is never
        // pressed twice.
        if (pulling_ > 0) return Pull(engine);
        if (engine.time() < readyAt_) return;
        Object* tuber = OrderedTuber(engine);
        if (!tuber) {
            // A negative lostSince_ means nothing is missing. The first failed search stores the
            // time, and a later success resets it, so only an unbroken gap of more than 10 seconds
            // counts as trouble.
            if (lostSince_ < 0) lostSince_ = engine.time();
            if (engine.time() - lostSince_ > kLostAfter) trouble_ = "the ordered tuber is not in the field";
            return;
        }
        lostSince_ = -1;
        grip_ = tuber->position().xy() + Vec2{0, kGrip};
        finger_.Down(engine, grip_);
        pulling_ = 1;
    }

    std::string Trouble() const override { return trouble_; }

private:
    void Pull(Engine& engine) {
        // pulling_ is the number of the next step: 1 to 7 raise the finger from 0.25 to 1.75 units
        // above the grip, and the call that finds 8 lifts it.
        if (pulling_ <= kPullSteps) {
            finger_.MoveTo(engine, grip_ + Vec2{0, kPullStep * static_cast<float>(pulling_)});
            ++pulling_;
            return;
        }
        finger_.Up(engine);
        pulling_ = 0;
        readyAt_ = engine.time() + kHarvestWait;
    }

    // The planted tuber whose picture is the one in the bubble, still in the ground.
    static Object* OrderedTuber(Engine& engine) {
        Object* bubble = engine.activeScene().FindObject("OrderPoint");
        const SpriteRenderer* order = bubble ? bubble->GetComponent<SpriteRenderer>() : nullptr;
        if (!order || order->sprite.empty()) return nullptr;
        for (UmbiController* tuber : engine.FindAll<UmbiController>()) {
            Object& plant = tuber->object();
            // The tuber's picture is expected on its third child, so the order of a plant's
            // children matters here.
            const Object* picture = plant.GetChild(2);
            const auto* art = picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
            const auto* animator = plant.GetComponent<Animator>();
            if (plant.isDestroyed() || !art || art->sprite != order->sprite) continue;
            // A tuber already on its way to the basket still has the matching picture and must not
            // be grabbed again.
            if (animator && animator->IsInState("Umbi_Harvest")) continue;
            return &plant;
        }
        return nullptr;
    }

    Finger finger_;
    Vec2 grip_;
    int pulling_ = 0;
    double readyAt_ = 0.5;
    double lostSince_ = -1;
    std::string trouble_;
};
}  // namespace

std::unique_ptr<Bot> MakeMiniGame2Bot() {
    return std::make_unique<MiniGame2Bot>();
}

}  // namespace farm
