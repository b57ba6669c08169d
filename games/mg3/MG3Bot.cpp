/*
 * Plays the fruit-picking scene by itself through simulated touches. Each Act call does one small
 * step: it carries on a drag, watches the finished game, or looks for the next fruit that matches
 * an order. A scene it cannot play on is reported as text through Trouble.
 */
#include "MG3Bot.h"

#include "Engine.h"
#include "MG3BuahController.h"
#include "MG3Manager.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
constexpr float kDragStep = 0.5f;  // per frame
constexpr int kDragSteps = 6;      // 3 units: well past the picking distance
constexpr double kBetweenPicks = 0.4;
constexpr double kLostAfter = 10;
constexpr double kStuckAfterWin = 10;  // the win leaves after 3 s; an advert closes a few seconds later

class MG3Bot : public Bot {
public:
    void Act(Engine& engine) override {
        if (engine.activeScene().name() != "MiniGame3") return;
        const MG3Manager* manager = MG3Manager::instance.get();
        if (!manager) {
            trouble_ = "the fruit-picking manager is missing";
            return;
        }
        // A drag under way comes before the game-over check, so the finger is always lifted again.
        if (dragging_ > 0) return Drag(engine);
        if (manager->isGameOver) return WatchTheEnd(engine);
        if (engine.time() < readyAt_ || AnyFlying(*manager)) return;
        const MG3BuahController* fruit = FruitForAnOpenOrder(*manager);
        if (!fruit) {
            if (lostSince_ < 0) lostSince_ = engine.time();
            // The clock starts at the first failed search and is reset by the next match, so a
            // short gap between orders is no trouble.
            if (engine.time() - lostSince_ > kLostAfter) trouble_ = "no hanging fruit matches an open order";
            return;
        }
        lostSince_ = -1;
        grip_ = fruit->object().position().xy();
        const Object* basket = engine.activeScene().FindObject("Basket");
        const Vec2 towards = basket ? basket->position().xy() - grip_ : Vec2{0, -1};
        // Falls back to straight down when there is no basket or the fruit is exactly on it, where
        // dividing by the length would fail.
        direction_ = towards.LengthSquared() > 0 ? towards * (1 / towards.Length()) : Vec2{0, -1};
        finger_.Down(engine, grip_);
        dragging_ = 1;
    }

    std::string Trouble() const override { return trouble_; }

private:
    void Drag(Engine& engine) {
        if (dragging_ <= kDragSteps) {
            // Steps 1 to 6 reach 0.5 to 3.0 units from the press. The fruit comes off past 2, so
            // at step 5, and the call after step 6 lifts the finger.
            finger_.MoveTo(engine, grip_ + direction_ * (kDragStep * static_cast<float>(dragging_)));
            ++dragging_;
            return;
        }
        finger_.Up(engine);
        dragging_ = 0;
        readyAt_ = engine.time() + kBetweenPicks;
    }

    static bool AnyFlying(const MG3Manager& manager) {
        for (const auto& fruit : manager.fruits())
            if (fruit && fruit->isHarvesting) return true;
        return false;
    }

    // A fruit still hanging whose picture an order in the bubble shows, first order first.
    static const MG3BuahController* FruitForAnOpenOrder(const MG3Manager& manager) {
        for (const auto& slot : manager._orderPoints) {
            const SpriteRenderer* order = slot ? slot->GetComponent<SpriteRenderer>() : nullptr;
            if (!order || order->sprite.empty()) continue;
            // Picked fruits need no check of their own: their picture is empty, and empty orders
            // were skipped above.
            for (const auto& fruit : manager.fruits())
                if (fruit && !fruit->isHarvesting && fruit->Picture() == order->sprite) return fruit.get();
        }
        return nullptr;
    }

    void WatchTheEnd(Engine& engine) {
        if (overAt_ < 0) overAt_ = engine.time();
        // Back is pressed once at most, 10 s after the end was first seen.
        if (pressedBack_ || engine.time() - overAt_ < kStuckAfterWin) return;
        // Won, and still here: the advert failed to show; a child would press back.
        engine.input().PushKeyDown(Key::Back);
        engine.input().PushKeyUp(Key::Back);
        pressedBack_ = true;
    }

    Finger finger_;
    Vec2 grip_, direction_;
    int dragging_ = 0;
    double readyAt_ = 0.6;
    // Below zero means the clock is not running.
    double lostSince_ = -1, overAt_ = -1;
    bool pressedBack_ = false;
    std::string trouble_;
};
}  // namespace

std::unique_ptr<Bot> MakeMG3Bot() {
    return std::make_unique<MG3Bot>();
}

}  // namespace farm
