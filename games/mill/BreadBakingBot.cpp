/*
 * Plays the bread stage with one finger, a small move per Act call. Work under way comes first: a
 * carry, then a mix, then lifting a finger left down by a tap. Only a free finger looks at the
 * stage's step and picks the next gesture. The stage's state is read directly but changed through
 * the finger alone, and each gesture sets a short pause before the next.
 */
#include "BreadBakingBot.h"

#include <cmath>
#include <string>

#include "BakingIngredient.h"
#include "BreadBakingManager.h"
#include "Collider.h"
#include "Dough.h"
#include "Engine.h"
#include "HandMixer.h"
#include "MillFamily.h"
#include "Oven.h"

namespace farm {

namespace {
constexpr int kCarryFrames = 14;
constexpr double kMixLimit = 12;  // a mix that never completes is let go and tried again
constexpr double kStuckAfter = 30;

// The stage shows what may be taken by switching colliders, so a disabled one means it is not this
// object's turn.
bool Enabled(const Object& o) {
    const Collider* c = o.GetComponent<Collider>();
    return c && c->enabled && o.activeInHierarchy();
}

class BreadBakingBot : public Bot {
public:
    void Act(Engine& engine) override {
        // Tested before the manager, so that having left for another scene is not reported as a
        // missing manager.
        if (engine.activeScene().name() != kBreadBakingScene) return;
        const BreadBakingManager* stage = BreadBakingManager::instance.get();
        if (!stage) {
            _trouble = "the bread stage's manager is missing";
            return;
        }
        if (_carry > 0) return Carry(engine);
        if (_mixing) return Mix(engine, *stage);
        if (_finger.isDown()) {
            _finger.Up(engine);
            return;
        }
        if (stage->isGameOver()) return;
        // Carrying and mixing return above, so only time with a free finger is judged here,
        // counted from the last completed gesture or tap.
        if (engine.time() - _lastAction > kStuckAfter)
            _trouble = "nothing to do in the kitchen for a long while";
        if (engine.time() < _waitUntil) return;
        const int step = stage->step;
        // Steps 0 to 3 are also the indices of the ingredients to pour.
        if (step < BreadBakingManager::kStepMix) {
            const BakingIngredient* ingredient = stage->ingredients[static_cast<size_t>(step)].get();
            if (ingredient && Enabled(ingredient->object()) && !ingredient->isPouring() && stage->hintPoint)
                StartCarry(engine, ingredient->object().position().xy(),
                           stage->hintPoint->position().xy() + Vec2{0.7f, 0.4f});
            return;
        }
        if (step == BreadBakingManager::kStepMix) {
            const HandMixer* mixer = stage->mixer.get();
            if (mixer && Enabled(mixer->object())) StartMix(engine, *stage);
            return;
        }
        const Dough* dough = stage->dough.get();
        const Oven* oven = stage->oven.get();
        if (!dough || !oven) return;
        if (step == BreadBakingManager::kStepDough && Enabled(dough->object())) {
            // The shape is changed once per round, before the dough is carried. _shapedRound
            // starts at 0, which matches no round since they count from 1; after the tap it equals
            // the round, and the next free call goes on to the carry.
            if (_shapedRound != stage->round && dough->shapePanel && dough->shapePanel->activeSelf()) {
                _shapedRound = stage->round;
                Tap(engine, dough->shapePanel->Find(millnames::kNextObject)->position().xy());
                return;
            }
            StartCarry(engine, dough->object().position().xy(), oven->object().position().xy());
            return;
        }
        // The step goes from 5 to 6 when the bread is baked, and the tap also waits for the oven's
        // own isDone.
        if (step >= BreadBakingManager::kStepBaked && oven->isDone)
            Tap(engine, oven->object().position().xy());
    }

    std::string Trouble() const override { return _trouble; }

private:
    void Tap(Engine& engine, Vec2 at) {
        _finger.Down(engine, at);
        _lastAction = engine.time();
        _waitUntil = engine.time() + 0.3;
    }

    void StartCarry(Engine& engine, Vec2 from, Vec2 to) {
        _from = from;
        _to = to;
        _finger.Down(engine, _from);
        _carry = 1;
    }

    // _carry counts from 1: at 7 the finger is halfway, at 14 it is on the target, and the call
    // after that lifts it. The release thus comes a call later than the arrival, not together with
    // it.
    void Carry(Engine& engine) {
        if (_carry <= kCarryFrames) {
            _finger.MoveTo(engine, _from + (_to - _from) * (static_cast<float>(_carry) / kCarryFrames));
            ++_carry;
            return;
        }
        _finger.Up(engine);
        _carry = 0;
        _lastAction = engine.time();
        _waitUntil = engine.time() + 0.5;
    }

    void StartMix(Engine& engine, const BreadBakingManager& stage) {
        _from = stage.mixer->object().position().xy();
        // A stage without a hint point gets this fixed spot as the place to mix.
        _to = stage.hintPoint ? stage.hintPoint->position().xy() : Vec2{-2.6f, -0.3f};
        _finger.Down(engine, _from);
        _mixing = true;
        _mixFrom = engine.time();
        _frame = 0;
    }

    // Down into the bowl, then to and fro across it until the dough is made.
    void Mix(Engine& engine, const BreadBakingManager& stage) {
        ++_frame;
        // The step moving on is the sign that the dough is made. If that takes over 12 s the
        // finger is lifted, and after the half-second pause a new try starts from the mixer's
        // current place.
        if (stage.step != BreadBakingManager::kStepMix || engine.time() - _mixFrom > kMixLimit) {
            _finger.Up(engine);
            _mixing = false;
            _lastAction = engine.time();
            _waitUntil = engine.time() + 0.5;
            return;
        }
        if (_frame <= kCarryFrames) {
            _finger.MoveTo(engine, _from + (_to - _from) * (static_cast<float>(_frame) / kCarryFrames));
            return;
        }
        // The sine repeats about every 42 frames (2π / 0.15), moving the finger up to 0.9 to
        // either side of _to at an unchanged height.
        const float sway = std::sin(static_cast<float>(_frame) * 0.15f);
        _finger.MoveTo(engine, _to + Vec2{sway * 0.9f, 0});
    }

    Finger _finger{Finger::kBotTouch};
    Vec2 _from, _to;
    int _carry = 0;
    bool _mixing = false;
    int _frame = 0;
    int _shapedRound = 0;
    double _mixFrom = 0, _lastAction = 0, _waitUntil = 0;
    std::string _trouble;
};
}  // namespace

std::unique_ptr<Bot> MakeBreadBakingBot() {
    return std::make_unique<BreadBakingBot>();
}

}  // namespace farm
