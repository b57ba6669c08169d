/*
 * Plays the whack game through a finger, with one action per Act call: a finger that is down is
 * lifted first, otherwise the bunnies are scanned and at most one is pressed. Once the game is
 * over the whacking stops, and after a wait the back key is pressed a single time.
 */
#include "MG9Bot.h"

#include "Engine.h"
#include "MG9Manager.h"
#include "MG9RabbitManager.h"

namespace farm {

namespace {
constexpr double kReactSeconds = 0.2;
constexpr double kNoBunnySeconds = 6;
constexpr double kStuckAfterWinSeconds = 10;  // the win leaves after 4 s; an advert closes 3 s later

// A jumping bunny counts as up once more than 60% of its jump has played.
bool LooksUp(const Animator& anim) {
    return anim.IsInState("Up") || (anim.IsInState("Jump") && anim.NormalizedTime() > 0.6f);
}
}  // namespace

void MG9Bot::Act(Engine& engine) {
    if (finger_.isDown()) {
        finger_.Up(engine);
        return;
    }
    const MG9Manager* manager = MG9Manager::instance.get();
    if (!manager) {
        trouble_ = "the whack-a-rabbit manager is missing";
        return;
    }
    const double now = engine.time();
    // Negative means not started yet, so the no-bunny clock runs from the first scan, not from
    // engine time zero.
    if (lastUpAt_ < 0) lastUpAt_ = now;
    if (manager->isGameOver()) return WatchTheEnd(engine);

    // Built afresh at each scan: a bunny that is down, whacked or gone drops out, and its reaction
    // time starts anew when it next shows.
    std::map<const void*, double> stillUp;
    const MG9RabbitManager* target = nullptr;
    for (const MG9RabbitManager* bunny : engine.FindAll<MG9RabbitManager>()) {
        const auto* anim = bunny->GetComponent<Animator>();
        if (bunny->_isWhacked || !anim || !LooksUp(*anim)) continue;
        auto seen = seenUpAt_.find(bunny);
        const double since = seen == seenUpAt_.end() ? now : seen->second;
        stillUp[bunny] = since;
        lastUpAt_ = now;
        // A bunny first seen up at 10.0 s can be hit from 10.2 s on; if several qualify, the first
        // one found is taken.
        if (!target && now - since >= kReactSeconds) target = bunny;
    }
    seenUpAt_ = std::move(stillUp);
    if (now - lastUpAt_ > kNoBunnySeconds)
        trouble_ = "no bunny has come up for " + std::to_string(kNoBunnySeconds) + " s";
    if (target) finger_.Down(engine, target->object().position().xy() + Vec2{0, 0.2f});
}

void MG9Bot::WatchTheEnd(Engine& engine) {
    if (overAt_ < 0) overAt_ = engine.time();
    if (pressedBack_ || engine.time() - overAt_ < kStuckAfterWinSeconds) return;
    // Won, and still here: the advert failed to show; a child would press back.
    engine.input().PushKeyDown(Key::Back);
    engine.input().PushKeyUp(Key::Back);
    pressedBack_ = true;
}

std::unique_ptr<Bot> MakeMG9Bot() {
    return std::make_unique<MG9Bot>();
}

}  // namespace farm
