#include "NoteTappingBot.h"

#include "DrumPad.h"
#include "Engine.h"
#include "TappableNote.h"

namespace farm {

namespace {
constexpr double kNoNoteSeconds = 8;  // a note crosses the pad every 2.7 s
constexpr float kOnThePad = 0.5f;     // tap once the note is this close to the pad's middle
}  // namespace

void NoteTappingBot::Act(Engine& engine) {
    if (_finger.isDown()) {
        _finger.Up(engine);
        return;
    }
    const std::vector<DrumPad*> areas = engine.FindAll<DrumPad>();
    if (areas.empty()) {
        _trouble = "the note stage's click area is missing";
        return;
    }
    const DrumPad& area = *areas.front();
    const double now = engine.time();
    if (_lastTapAt < 0) _lastTapAt = now;
    const Vec2 pad = area.object().position().xy();
    for (const TappableNote* note : engine.FindAll<TappableNote>()) {
        const Vec2 at = note->object().position().xy();
        if (!note->isClickable || std::abs(at.y - pad.y) > kOnThePad) continue;
        // Every other note is taken by a tap on the pad, the rest on the note itself.
        const bool onPad = _taps % 2 == 1 && area.clickable.get() == &note->object();
        _finger.Down(engine, onPad ? pad + Vec2{1.0f, 0} : at);
        ++_taps;
        _lastTapAt = now;
        return;
    }
    if (now - _lastTapAt > kNoNoteSeconds)
        _trouble = "no note came onto the pad for " + std::to_string(kNoNoteSeconds) + " s";
}

std::unique_ptr<Bot> MakeNoteTappingBot() {
    return std::make_unique<NoteTappingBot>();
}

}  // namespace farm
