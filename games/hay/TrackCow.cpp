/*
 * Turns one random lane into both height and drawing order: lane -1 gives y -0.5, order 5.
 */
#include "TrackCow.h"

#include "Engine.h"
#include "SpriteRenderer.h"

namespace farm {

void TrackCow::ResetPos() {
    lane = engine().random().Range(-1, 2);
    object().localPosition.y = 1 + 1.5f * static_cast<float>(lane);
    if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sortingOrder = 4 - lane;
}

}  // namespace farm
