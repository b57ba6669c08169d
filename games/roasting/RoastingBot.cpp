/*
 * Plays the roasting game through pointer input, doing at most one thing per Act call. A finger
 * that is down is lifted first, then the end of the game is handled, then at most one tap goes to
 * the fan or to the ordered skewer. Trouble is only recorded in a string here, and play goes on
 * where it can.
 */
#include "RoastingBot.h"

#include "Engine.h"
#include "FanButton.h"
#include "RawIngredient.h"
#include "RoastingManager.h"
#include "RoastingNames.h"

namespace farm {

namespace {
constexpr double kBetweenTaps = 0.3;
constexpr double kStuckSeconds = 20;
constexpr double kStuckAfterWinSeconds = 14;  // the closing takes 8 s; an advert closes 3 s later

// Matches by name: an ingredient "roastfish" answers a task picture "roastfishmateng". Null while
// the bubble is closed or the task has no picture.
const RawIngredient* Ordered(const RoastingManager& game) {
    const SpriteRenderer* task = game.task.get();
    if (!task || task->sprite.empty() || !game.bubble || !game.bubble->activeInHierarchy()) return nullptr;
    for (const auto& ingredient : game.ingredients)
        if (ingredient && ingredient->object().name + roasting::kDoneStage == task->sprite.name)
            return ingredient.get();
    return nullptr;
}
}  // namespace

void RoastingBot::Act(Engine& engine) {
    // A tap spans two calls, down in one and up in the next.
    if (_finger.isDown()) {
        _finger.Up(engine);
        return;
    }
    const RoastingManager* game = RoastingManager::instance.get();
    if (!game) {
        _trouble = "the roasting manager is missing";
        return;
    }
    const double now = engine.time();
    // The first call, or a new round, restarts the stuck timer.
    if (_progressAt < 0 || game->round() != _lastRound) {
        _progressAt = now;
        _lastRound = game->round();
    }
    // Comes before the stuck check, because rounds no longer advance once the game is over.
    if (game->isGameOver()) return WatchTheEnd(engine);
    if (now - _progressAt > kStuckSeconds)
        _trouble = "no dish was served for " + std::to_string(kStuckSeconds) + " s";
    if (now < _nextTapAt) return;

    const FanButton* fan = game->fanButton.get();
    if (!fan) {
        _trouble = "the fan is missing";
        return;
    }
    // Fan once the skewer has landed on the grill, as a child would watch it first.
    if (fan->onGrilled) {
        const SpriteRenderer* flying = game->order.get();
        if (!flying || !flying->enabled) Tap(engine, fan->object().position().xy());
        return;
    }
    if (const RawIngredient* wanted = Ordered(*game)) Tap(engine, wanted->object().position().xy());
}

void RoastingBot::Tap(Engine& engine, Vec2 world) {
    _finger.Down(engine, world);
    _nextTapAt = engine.time() + kBetweenTaps;
}

void RoastingBot::WatchTheEnd(Engine& engine) {
    if (_overAt < 0) _overAt = engine.time();
    // Back is pressed once at most.
    if (_pressedBack || engine.time() - _overAt < kStuckAfterWinSeconds) return;
    // Won, and still here: the advert failed to show; a child would press back.
    engine.input().PushKeyDown(Key::Back);
    engine.input().PushKeyUp(Key::Back);
    _pressedBack = true;
}

std::unique_ptr<Bot> MakeRoastingBot() {
    return std::make_unique<RoastingBot>();
}

}  // namespace farm
