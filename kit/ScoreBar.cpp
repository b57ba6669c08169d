/*
 * Builds the shared bar and hangs it by its own anchor, so other pieces on a canvas passed in keep
 * their places.
 */
#include "ScoreBar.h"

#include "SceneParts.h"
#include "Slider.h"
#include "UiCanvas.h"

namespace farm {

Slider& BuildGameScoreBar(Scene& scene, const ScoreBarSpec& spec) {
    Object& canvas = spec.canvas ? *spec.canvas : BuildCanvas(scene, "HUD", 0);
    Slider& bar = BuildScoreBar(scene, canvas, spec.name, spec.scale, spec.goal);
    bar.object().AddComponent<UiAnchor>(spec.anchor, spec.offset);
    return bar;
}

}  // namespace farm
