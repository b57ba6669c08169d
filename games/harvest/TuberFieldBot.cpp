/*
 * Plays the tuber field as a small state machine, moved on by one step per Act call: find the
 * ordered tuber, press it, raise the finger, release, wait. The step counter is 0 between pulls
 * and otherwise numbers the next move, so a pull under way is finished before a new search.
 */
#include "TuberFieldBot.h"

#include "Engine.h"
#include "HarvestNames.h"
#include "PlantedTuber.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
constexpr float kGrip = 0.4f;         // where a finger takes hold, above the tuber's root
constexpr float kPullStep = 0.25f;    // per frame
constexpr int kPullSteps = 7;         // 1.75 units: well past the pull distance
// Outlasts the tuber's own 1.5 s wait by 0.3 s, so the next search sees the order that follows the
// harvest.
constexpr double kHarvestWait = 1.8;  // the tuber's trip to the basket and the new order
constexpr double kLostAfter = 10;

class TuberFieldBot : public Bot {
public:
    void Act(Engine& engine) override {
        if (engine.activeScene().name() != kTuberFieldScene) return;
        if (_pulling > 0) return Pull(engine);
        if (engine.time() < _readyAt) return;
        Object* tuber = OrderedTuber(engine);
        if (!tuber) {
            // A negative value means nothing is being missed. The first failed search stores the
            // time and later ones keep it, so a gap starting at 20 s is reported once the clock
            // passes 30.
            if (_lostSince < 0) _lostSince = engine.time();
            if (engine.time() - _lostSince > kLostAfter) _trouble = "the ordered tuber is not in the field";
            return;
        }
        _lostSince = -1;
        _grip = tuber->position().xy() + Vec2{0, kGrip};
        _finger.Down(engine, _grip);
        _pulling = 1;
    }

    std::string Trouble() const override { return _trouble; }

private:
    void Pull(Engine& engine) {
        // Steps 1 to 7 lift the finger from 0.25 to 1.75 units above the grip; step 5, at 1.25, is
        // the first beyond the one unit a tuber needs. The call after step 7 releases.
        if (_pulling <= kPullSteps) {
            _finger.MoveTo(engine, _grip + Vec2{0, kPullStep * static_cast<float>(_pulling)});
            ++_pulling;
            return;
        }
        _finger.Up(engine);
        _pulling = 0;
        _readyAt = engine.time() + kHarvestWait;
    }

    // The planted tuber whose picture is the one in the bubble, still in the ground.
    static Object* OrderedTuber(Engine& engine) {
        Object* bubble = engine.activeScene().FindObject(kOrderPointObject);
        const SpriteRenderer* order = bubble ? bubble->GetComponent<SpriteRenderer>() : nullptr;
        if (!order || order->sprite.empty()) return nullptr;
        for (PlantedTuber* tuber : engine.FindAll<PlantedTuber>()) {
            Object& plant = tuber->object();
            const Object* picture = plant.GetChild(2);
            const auto* art = picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
            const auto* animator = plant.GetComponent<Animator>();
            if (plant.isDestroyed() || !art || art->sprite != order->sprite) continue;
            // A tuber already coming out ignores presses, so choosing it would waste a pull.
            if (animator && animator->IsInState(kTuberPulledState)) continue;
            return &plant;
        }
        return nullptr;
    }

    Finger _finger{Finger::kBotTouch};
    Vec2 _grip;
    int _pulling = 0;
    double _readyAt = 0.5;
    double _lostSince = -1;
    std::string _trouble;
};
}  // namespace

std::unique_ptr<Bot> MakeTuberFieldBot() {
    return std::make_unique<TuberFieldBot>();
}

}  // namespace farm
