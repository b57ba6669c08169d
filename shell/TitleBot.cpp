#include "TitleBot.h"

#include "Engine.h"

namespace farm {

namespace {
constexpr double kLookSeconds = 1.0, kRetrySeconds = 5.0;
}

void TitleBot::Act(Engine& engine) {
    if (press_.Finish(engine)) return;
    const double now = engine.time();
    if (seenAt_ < 0) seenAt_ = now;
    if (now - seenAt_ < kLookSeconds || (pressedAt_ >= 0 && now - pressedAt_ < kRetrySeconds)) return;
    const Object* start = engine.activeScene().FindObject("StartButton");
    if (!start || !press_.Begin(engine, *start)) {
        trouble_ = "the title has no start button";
        return;
    }
    pressedAt_ = now;
}

std::unique_ptr<Bot> MakeTitleBot() {
    return std::make_unique<TitleBot>();
}

}  // namespace farm
