#include "AdvertCardBot.h"

#include "AdvertCard.h"
#include "Button.h"
#include "Engine.h"

namespace farm {

namespace {
constexpr double kReactSeconds = 0.3;
}

void AdvertCardBot::Act(Engine& engine) {
    if (press_.Finish(engine)) return;
    const std::vector<AdvertCard*> cards = engine.FindAll<AdvertCard>();
    if (cards.empty() || !cards.front()->closeOffered()) {
        offeredAt_ = -1;
        return;
    }
    const double now = engine.time();
    if (offeredAt_ < 0) offeredAt_ = now;
    if (now - offeredAt_ < kReactSeconds) return;
    if (const Button* close = cards.front()->closeSlot->GetComponentInChildren<Button>()) {
        press_.Begin(engine, close->object());
        offeredAt_ = now;
    }
}

std::unique_ptr<Bot> MakeAdvertCardBot() {
    return std::make_unique<AdvertCardBot>();
}

}  // namespace farm
