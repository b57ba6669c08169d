/*
 * Scales the group by the screen's aspect over the design's, capped at 1 so that wider screens
 * leave it at full size.
 */
#include "WorldSizedGroup.h"

#include <algorithm>

#include "Engine.h"
#include "Object.h"
#include "SceneParts.h"

namespace farm {

void WorldSizedGroup::Fit() {
    const Engine& e = engine();
    // Without a height the aspect cannot be computed, so the scale stays as it was.
    if (e.screenWidth() <= 0 || e.screenHeight() <= 0) return;
    const float aspect = static_cast<float>(e.screenWidth()) / static_cast<float>(e.screenHeight());
    const float scale = std::min(1.0f, aspect / (kDesignWidth / kDesignHeight));
    object().localScale = {scale, scale, 1};
}

}  // namespace farm
