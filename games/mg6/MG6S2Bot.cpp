/*
 * Plays the bread stage with one simulated finger, choosing its next action from the stage's step:
 * carry the ingredient whose turn it is to the bowl, stir with the mixer, shape the dough and
 * carry it to the oven, then tap the oven when it is done. Carries and stirs run over many calls
 * of Act, which continues them before it looks at the step again. After a tap, carry or stir,
 * waitUntil_ holds the bot back briefly so the stage can react.
 */
#include "MG6S2Bot.h"

#include <cmath>
#include <string>

#include "Collider.h"
#include "Engine.h"
#include "MG6S2AdonanManager.h"
#include "MG6S2BahanManager.h"
#include "MG6S2Manager.h"
#include "MG6S2MixerManager.h"
#include "MG6S2OvenManager.h"
#include "Mg6Family.h"

namespace farm {

namespace {
constexpr int kCarryFrames = 14;
constexpr double kMixLimit = 12;  // a mix that never completes is let go and tried again
constexpr double kStuckAfter = 30;

// False as well when there is no collider or a parent is inactive.
bool Enabled(const Object& o) {
    const Collider* c = o.GetComponent<Collider>();
    return c && c->enabled && o.activeInHierarchy();
}

class MG6S2Bot : public Bot {
public:
    void Act(Engine& engine) override {
        if (engine.activeScene().name() != kMiniGame6S2) return;
        const MG6S2Manager* stage = MG6S2Manager::instance.get();
        if (!stage) {
            trouble_ = "the bread stage's manager is missing";
            return;
        }
        // A carry or stir under way owns the finger; the check for a finger left down must come
        // after both or it would cut them short.
        if (carry_ > 0) return Carry(engine);
        if (mixing_) return Mix(engine, *stage);
        if (finger_.isDown()) {
            finger_.Up(engine);
            return;
        }
        if (stage->isGameOver()) return;
        if (engine.time() - lastAction_ > kStuckAfter)
            trouble_ = "nothing to do in the kitchen for a long while";
        if (engine.time() < waitUntil_) return;
        const int step = stage->step;
        if (step < MG6S2Manager::kStepMix) {
            const MG6S2BahanManager* bahan = stage->bahans[static_cast<size_t>(step)].get();
            if (bahan && Enabled(bahan->object()) && !bahan->isPouring() && stage->hintPoint)
                StartCarry(engine, bahan->object().position().xy(),
                           stage->hintPoint->position().xy() + Vec2{0.7f, 0.4f});
            return;
        }
        if (step == MG6S2Manager::kStepMix) {
            const MG6S2MixerManager* mixer = stage->mixer.get();
            if (mixer && Enabled(mixer->object())) StartMix(engine, *stage);
            return;
        }
        const MG6S2AdonanManager* dough = stage->adonan.get();
        const MG6S2OvenManager* oven = stage->oven.get();
        if (!dough || !oven) return;
        if (step == MG6S2Manager::kStepDough && Enabled(dough->object())) {
            // One tap on Next per round: shapedRound_ remembers the round, so a later call carries
            // the dough instead of shaping it again.
            if (shapedRound_ != stage->round && dough->panelAdonan && dough->panelAdonan->activeSelf()) {
                shapedRound_ = stage->round;
                Tap(engine, dough->panelAdonan->Find("Next")->position().xy());
                return;
            }
            StartCarry(engine, dough->object().position().xy(), oven->object().position().xy());
            return;
        }
        // During baking the dough's collider is off and the step hasn't reached kStepBaked, so
        // neither branch acts.
        if (step >= MG6S2Manager::kStepBaked && oven->isDone) Tap(engine, oven->object().position().xy());
    }

    std::string Trouble() const override { return trouble_; }

private:
    void Tap(Engine& engine, Vec2 at) {
        finger_.Down(engine, at);
        lastAction_ = engine.time();
        waitUntil_ = engine.time() + 0.3;
    }

    void StartCarry(Engine& engine, Vec2 from, Vec2 to) {
        from_ = from;
        to_ = to;
        finger_.Down(engine, from_);
        carry_ = 1;
    }

    void Carry(Engine& engine) {
        // With carry_ at n the finger goes n/14 of the way: 7 is halfway and 14 is exactly on the
        // target. The call after that lifts it, so the dragged object has a frame at the target
        // before the release.
        if (carry_ <= kCarryFrames) {
            finger_.MoveTo(engine, from_ + (to_ - from_) * (static_cast<float>(carry_) / kCarryFrames));
            ++carry_;
            return;
        }
        finger_.Up(engine);
        carry_ = 0;
        lastAction_ = engine.time();
        waitUntil_ = engine.time() + 0.5;
    }

    void StartMix(Engine& engine, const MG6S2Manager& stage) {
        from_ = stage.mixer->object().position().xy();
        to_ = stage.hintPoint ? stage.hintPoint->position().xy() : Vec2{-2.6f, -0.3f};
        finger_.Down(engine, from_);
        mixing_ = true;
        mixFrom_ = engine.time();
        frame_ = 0;
    }

    // Down into the bowl, then to and fro across it until the dough is made.
    void Mix(Engine& engine, const MG6S2Manager& stage) {
        ++frame_;
        // Ends when the stage has moved on or the time is up; in the second case the step is still
        // kStepMix, and Act starts a new stir after the pause.
        if (stage.step != MG6S2Manager::kStepMix || engine.time() - mixFrom_ > kMixLimit) {
            finger_.Up(engine);
            mixing_ = false;
            lastAction_ = engine.time();
            waitUntil_ = engine.time() + 0.5;
            return;
        }
        if (frame_ <= kCarryFrames) {
            finger_.MoveTo(engine, from_ + (to_ - from_) * (static_cast<float>(frame_) / kCarryFrames));
            return;
        }
        // The finger swings 0.9 to either side of the target, one full swing taking about 42
        // frames (2 pi / 0.15).
        const float sway = std::sin(static_cast<float>(frame_) * 0.15f);
        finger_.MoveTo(engine, to_ + Vec2{sway * 0.9f, 0});
    }

    Finger finger_;
    Vec2 from_, to_;
    int carry_ = 0;
    bool mixing_ = false;
    int frame_ = 0;
    int shapedRound_ = 0;
    double mixFrom_ = 0, lastAction_ = 0, waitUntil_ = 0;
    std::string trouble_;
};
}  // namespace

std::unique_ptr<Bot> MakeMG6S2Bot() {
    return std::make_unique<MG6S2Bot>();
}

}  // namespace farm
