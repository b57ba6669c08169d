// Test support: the hint glove as a child sees it, read from the frame's draw list by the hint
// follower's own reading (app/runner/HintReader.h), in world units.
#pragma once

#include <optional>

#include "Engine.h"
#include "HintReader.h"

namespace farm::testing {

// Where the glove's fingertip is drawn now; none while no glove is drawn.
inline std::optional<Vec2> GloveTip(const Engine& engine) {
    const std::optional<HandSighting> seen = SightHintHand(engine.BuildDrawList());
    if (!seen) return std::nullopt;
    return engine.ScreenToWorld(seen->tip);
}

// The glove's drawn width in pixels, 0 while none is drawn: it shrinks as it presses.
inline float GloveSize(const Engine& engine) {
    const std::optional<HandSighting> seen = SightHintHand(engine.BuildDrawList());
    return seen ? seen->size : 0;
}

}  // namespace farm::testing
