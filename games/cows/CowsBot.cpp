#include "CowsBot.h"

#include <cmath>

#include "Collider.h"
#include "CowWalker.h"
#include "CowsManager.h"
#include "CowsNames.h"
#include "Engine.h"
#include "FlyingBale.h"
#include "ThrowingRabbit.h"

namespace farm {

namespace {
// A cow pauses 1 to 2 s and a bale lands 1.7 s after the release, so let go only just after
// it stopped; a lane-1 cow can walk 1.4 units before the bale would miss it.
constexpr double kFreshStandSeconds = 0.3;
constexpr float kCloseEnough = 0.2f;
constexpr double kNoFeedSeconds = 90;
constexpr double kStuckAfterWinSeconds = 10;  // the win leaves after 3 s; an advert closes 3 s later
constexpr float kGrabAbove = 1.0f;            // the rabbit's middle above its feet

bool Standing(const CowWalker& cow) {
    const auto* anim = cow.GetComponent<Animator>();
    return anim && anim->IsInState(cows::kCowIdleState);
}

bool PastTheMiddle(const CowWalker& cow) {
    const float x = cow.object().position().x;
    return cow.isOnLeft ? x > -0.2f : x < 0.2f;
}

// Where the rabbit must stand for the bale to come down on x, and which way it then faces.
bool RabbitSpotFor(float x, float& rabbitX, bool& turned) {
    const float fromRight = x + 1.5f, fromLeft = x - 1.5f;
    if (fromRight > 0.7f && fromRight <= ThrowingRabbit::kRightBound) {
        rabbitX = fromRight, turned = true;
        return true;
    }
    if (fromLeft < -0.7f && fromLeft >= ThrowingRabbit::kLeftBound) {
        rabbitX = fromLeft, turned = false;
        return true;
    }
    return false;
}
}  // namespace

void CowsBot::Act(Engine& engine) {
    const CowsManager* game = CowsManager::instance.get();
    const ThrowingRabbit* rabbit = game ? game->rabbit.get() : nullptr;
    if (!game || !rabbit) {
        _trouble = "the cow-feeding game or its rabbit is missing";
        return;
    }
    const double now = engine.time();
    if (_lastFeedAt < 0 || game->score() != _lastScore) _lastFeedAt = now, _lastScore = game->score();
    if (game->isGameOver()) {
        if (_finger.isDown()) _finger.Up(engine);
        return WatchTheEnd(engine);
    }
    if (now - _lastFeedAt > kNoFeedSeconds)
        _trouble = "no cow fed for " + std::to_string(static_cast<int>(kNoFeedSeconds)) + " s";

    // A throw under way: the rabbit cannot be held until its bale has come down.
    const auto* tapArea = rabbit->GetComponent<Collider>();
    if (!_finger.isDown() && ((tapArea && !tapArea->enabled) || !engine.FindAll<FlyingBale>().empty()))
        return;
    const Aim aim = ChooseCow(*game);
    if (!_finger.isDown()) {
        if (!aim.cow) return;
        _finger.Down(engine, rabbit->object().position().xy() + Vec2{0, kGrabAbove});
        return;
    }
    Track(engine, *rabbit, aim);
}

CowsBot::Aim CowsBot::ChooseCow(const CowsManager& game) const {
    for (int lane = 1; lane <= CowsManager::kLanes; ++lane) {
        const Object* cowObject = game.CowOf(lane);
        const auto* cow = cowObject ? cowObject->GetComponent<CowWalker>() : nullptr;
        const auto* area = cowObject ? cowObject->GetComponent<Collider>() : nullptr;
        if (!cow || cow->isReturning() || !area || !area->enabled || PastTheMiddle(*cow)) continue;
        Aim aim{cow, lane};
        if (RabbitSpotFor(cowObject->position().x, aim.rabbitX, aim.turned)) return aim;
    }
    return {};
}

void CowsBot::Track(Engine& engine, const ThrowingRabbit& rabbit, const Aim& aim) {
    const Vec2 at = rabbit.object().position().xy();
    if (!aim.cow) return _finger.MoveTo(engine, {at.x, at.y + kGrabAbove});
    _finger.MoveTo(engine, {aim.rabbitX, at.y + kGrabAbove});

    const double now = engine.time();
    if (!Standing(*aim.cow)) {
        _watched = nullptr;
        return;
    }
    if (_watched.get() != &aim.cow->object()) _watched = &aim.cow->object(), _standingSince = now;
    const bool inPlace = std::fabs(at.x - aim.rabbitX) < kCloseEnough && rabbit.isTurned() == aim.turned;
    if (inPlace && now - _standingSince <= kFreshStandSeconds && rabbit.AimedLane() == aim.lane) {
        _finger.Up(engine);
        _watched = nullptr;
    }
}

void CowsBot::WatchTheEnd(Engine& engine) {
    if (_overAt < 0) _overAt = engine.time();
    if (_pressedBack || engine.time() - _overAt < kStuckAfterWinSeconds) return;
    // Won, and still here: the advert failed to show; a child would press back.
    engine.input().PushKeyDown(Key::Back);
    engine.input().PushKeyUp(Key::Back);
    _pressedBack = true;
}

std::unique_ptr<Bot> MakeCowsBot() {
    return std::make_unique<CowsBot>();
}

}  // namespace farm
