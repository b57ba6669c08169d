/*
 * An Act either lifts the finger pressed earlier or checks the first card found, pressing its
 * close button once the offer has lasted 0.3 seconds.
 */
#include "AdvertCardBot.h"

#include "AdvertCard.h"
#include "Button.h"
#include "Engine.h"

namespace farm {

namespace {
constexpr double kReactSeconds = 0.3;
}

void AdvertCardBot::Act(Engine& engine) {
    if (_press.Finish(engine)) return;
    const std::vector<AdvertCard*> cards = engine.FindAll<AdvertCard>();
    if (cards.empty() || !cards.front()->closeOffered()) {
        _offeredAt = -1;
        return;
    }
    const double now = engine.time();
    if (_offeredAt < 0) _offeredAt = now;
    if (now - _offeredAt < kReactSeconds) return;
    if (const Button* close = cards.front()->closeSlot->GetComponentInChildren<Button>()) {
        _press.Begin(engine, close->object());
        // Restarts the wait, so a card still open is pressed again 0.3 seconds later at the
        // soonest.
        _offeredAt = now;
    }
}

std::unique_ptr<Bot> MakeAdvertCardBot() {
    return std::make_unique<AdvertCardBot>();
}

}  // namespace farm
