/*
 * Plays one small step per call to Act: a finger that is down is lifted and the call ends,
 * otherwise the bunnies are scanned and at most one is pressed. _seenUpAt gives each bunny its
 * reaction delay, and _lastUpAt times how long none has shown. Once the game is over WatchTheEnd
 * takes the calls instead.
 */
#include "WhackBot.h"

#include "Engine.h"
#include "PoppingBunny.h"
#include "WhackManager.h"
#include "WhackNames.h"

namespace farm {

namespace {
constexpr double kReactSeconds = 0.2;
constexpr double kNoBunnySeconds = 6;
constexpr double kStuckAfterWinSeconds = 10;  // the win leaves after 4 s; an advert closes 3 s later

// The last part of the jump, past 0.6 of its length, already counts as up.
bool LooksUp(const Animator& anim) {
    return anim.IsInState(whack::kUpState) ||
           (anim.IsInState(whack::kJumpState) && anim.NormalizedTime() > 0.6f);
}
}  // namespace

void WhackBot::Act(Engine& engine) {
    if (_finger.isDown()) {
        _finger.Up(engine);
        return;
    }
    const WhackManager* manager = WhackManager::instance.get();
    if (!manager) {
        _trouble = "the whack-a-rabbit manager is missing";
        return;
    }
    const double now = engine.time();
    // The negative start value means no call yet; the wait for a bunny is timed from the first
    // one.
    if (_lastUpAt < 0) _lastUpAt = now;
    if (manager->isGameOver()) return WatchTheEnd(engine);

    // Rebuilt on each call, so a bunny that ducked or was whacked drops out. One first seen at
    // 10.0 can be pressed from 10.2 on.
    std::map<const void*, double> stillUp;
    const PoppingBunny* target = nullptr;
    for (const PoppingBunny* bunny : engine.FindAll<PoppingBunny>()) {
        const auto* anim = bunny->GetComponent<Animator>();
        if (bunny->whacked || !anim || !LooksUp(*anim)) continue;
        auto seen = _seenUpAt.find(bunny);
        const double since = seen == _seenUpAt.end() ? now : seen->second;
        stillUp[bunny] = since;
        _lastUpAt = now;
        if (!target && now - since >= kReactSeconds) target = bunny;
    }
    _seenUpAt = std::move(stillUp);
    if (now - _lastUpAt > kNoBunnySeconds)
        _trouble = "no bunny has come up for " + std::to_string(kNoBunnySeconds) + " s";
    if (target) _finger.Down(engine, target->object().position().xy() + Vec2{0, 0.2f});
}

void WhackBot::WatchTheEnd(Engine& engine) {
    if (_overAt < 0) _overAt = engine.time();
    if (_pressedBack || engine.time() - _overAt < kStuckAfterWinSeconds) return;
    // Won, and still here: the advert failed to show; a child would press back.
    engine.input().PushKeyDown(Key::Back);
    engine.input().PushKeyUp(Key::Back);
    _pressedBack = true;
}

std::unique_ptr<Bot> MakeWhackBot() {
    return std::make_unique<WhackBot>();
}

}  // namespace farm
