/*
 * Plays the fruit picking a step per Act call. A press, six moves and a release make one drag, and
 * _dragging carries it from call to call. Between drags it waits until no fruit is flying and a
 * short pause is over, then picks the next fruit from the manager's orders. After the win it only
 * waits for the scene to go away.
 */
#include "PickingBot.h"

#include "Engine.h"
#include "PickableFruit.h"
#include "PickingManager.h"
#include "PickingNames.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
constexpr float kDragStep = 0.5f;  // per frame
constexpr int kDragSteps = 6;      // 3 units: well past the picking distance
constexpr double kBetweenPicks = 0.4;
constexpr double kLostAfter = 10;
constexpr double kStuckAfterWin = 10;  // the win leaves after 3 s; an advert closes a few seconds later

class PickingBot : public Bot {
public:
    void Act(Engine& engine) override {
        if (engine.activeScene().name() != kPickingScene) return;
        const PickingManager* manager = PickingManager::instance.get();
        if (!manager) {
            _trouble = "the fruit-picking manager is missing";
            return;
        }
        // Goes before the win check, so that a win in mid-drag does not keep the finger from being
        // lifted.
        if (_dragging > 0) return Drag(engine);
        if (manager->isGameOver) return WatchTheEnd(engine);
        if (engine.time() < _readyAt || AnyFlying(*manager)) return;
        const PickableFruit* fruit = FruitForAnOpenOrder(*manager);
        if (!fruit) {
            // The first search without a match only notes the time; a match found within 10 s sets
            // it back to -1.
            if (_lostSince < 0) _lostSince = engine.time();
            if (engine.time() - _lostSince > kLostAfter) _trouble = "no hanging fruit matches an open order";
            return;
        }
        _lostSince = -1;
        _grip = fruit->object().position().xy();
        const Object* basket = engine.activeScene().FindObject(picking::kBasketObject);
        const Vec2 towards = basket ? basket->position().xy() - _grip : Vec2{0, -1};
        // Scaled to length 1, so the drag covers 3 units however far the basket is: an offset of
        // (3, -4) gives (0.6, -0.8) and ends at (1.8, -2.4) from the grip. A zero offset has no
        // direction and would divide by zero, hence straight down.
        _direction = towards.LengthSquared() > 0 ? towards * (1 / towards.Length()) : Vec2{0, -1};
        _finger.Down(engine, _grip);
        _dragging = 1;
    }

    std::string Trouble() const override { return _trouble; }

private:
    // Counts 1 to 6 put the finger 0.5 to 3 units from the grip; at 7 it lifts, and 0 means no
    // drag.
    void Drag(Engine& engine) {
        if (_dragging <= kDragSteps) {
            _finger.MoveTo(engine, _grip + _direction * (kDragStep * static_cast<float>(_dragging)));
            ++_dragging;
            return;
        }
        _finger.Up(engine);
        _dragging = 0;
        _readyAt = engine.time() + kBetweenPicks;
    }

    static bool AnyFlying(const PickingManager& manager) {
        for (const auto& fruit : manager.fruits())
            if (fruit && fruit->isHarvesting) return true;
        return false;
    }

    // A fruit still hanging whose picture an order in the bubble shows, first order first.
    static const PickableFruit* FruitForAnOpenOrder(const PickingManager& manager) {
        for (const auto& slot : manager.orderPoints) {
            const SpriteRenderer* order = slot ? slot->GetComponent<SpriteRenderer>() : nullptr;
            if (!order || order->sprite.empty()) continue;
            for (const auto& fruit : manager.fruits())
                if (fruit && !fruit->isHarvesting && fruit->Picture() == order->sprite) return fruit.get();
        }
        return nullptr;
    }

    void WatchTheEnd(Engine& engine) {
        if (_overAt < 0) _overAt = engine.time();
        if (_pressedBack || engine.time() - _overAt < kStuckAfterWin) return;
        // Won, and still here: the advert failed to show; a child would press back.
        engine.input().PushKeyDown(Key::Back);
        engine.input().PushKeyUp(Key::Back);
        _pressedBack = true;
    }

    Finger _finger{Finger::kBotTouch};
    Vec2 _grip, _direction;
    int _dragging = 0;
    double _readyAt = 0.6;
    double _lostSince = -1, _overAt = -1;
    bool _pressedBack = false;
    std::string _trouble;
};
}  // namespace

std::unique_ptr<Bot> MakePickingBot() {
    return std::make_unique<PickingBot>();
}

}  // namespace farm
