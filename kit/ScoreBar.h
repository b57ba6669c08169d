// The score bar of a game: the shared track, fill and goal star on the game's HUD canvas.
//
// What it is for: games that count towards a win (whack-a-rabbit, catch the fruit) show the
// count as the one bar every game shares, anchored to a screen edge so that it stays in sight
// on any screen. The Slider it returns reads 0..1; the game sets it from its score.
//
// How a game uses it:
//     Slider& bar = BuildGameScoreBar(scene, {});                         // top centre
//     Slider& bar = BuildGameScoreBar(scene, {.name = "PointSlider",
//                                             .anchor = {0.5f, 0}, .offset = {2.2f, 0.7f}});
//     bar.SetValue(score / 100.0f);                // each frame, or when the score changes
//     bar.object().SetActive(false);               // at the win
// Pass `canvas` to put it on a canvas the scene has already (with its other HUD pieces);
// otherwise a canvas "HUD" is made for it.
#pragma once

#include <string>

#include "Scene.h"
#include "Vec2.h"

namespace farm {

class Slider;

struct ScoreBarSpec {
    std::string name = "Progress";
    Vec2 anchor{0.5f, 1};       // the screen point it hangs from (0..1 each way)
    Vec2 offset{-0.3f, -0.8f};  // from that point, canvas units
    float scale = 1;
    bool goal = true;  // the star at the full end
    Object* canvas = nullptr;
};

Slider& BuildGameScoreBar(Scene& scene, const ScoreBarSpec& spec);

}  // namespace farm
