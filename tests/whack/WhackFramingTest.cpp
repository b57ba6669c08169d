// Whack-a-rabbit on every shape of screen from 4:3 to 21:9: every hole and the score bar are on
// screen, each hole showing its dark inside.
#include <gtest/gtest.h>

#include "ScreenshotFixture.h"
#include "Slider.h"
#include "WhackManager.h"

namespace farm {
namespace {

using testing::FramingFixture;
using testing::kFramingScreens;
using testing::Palette;
using testing::ScreenCase;
using testing::ScreenCaseName;

const Palette kScoreTrack{0xe6d3b0};
// A pixel matches if it is near either shade.
const Palette kHoleInside{0x3b2418, 0x4a2f1c};

class WhackFramingTest : public FramingFixture {};

TEST_P(WhackFramingTest, EveryHoleAndTheScoreBarAreOnScreen) {
    const ScreenCase c = GetParam();
    Open("MiniGame9", c.width, c.height);
    Run(1);
    // The checks below pair this picture with the engine's live positions, so no frame may run
    // between them.
    Shoot();
    const std::vector<Handle<Object>>& holes = WhackManager::instance->holes;
    ASSERT_EQ(holes.size(), 7u);
    for (const Handle<Object>& hole : holes) {
        // Half the sprite's size lets OnScreen test two opposite corners, so the whole hole must
        // fit, not just its centre.
        const Vec2 at = hole->position().xy(), half = engine().SpriteSize("hole_back") / 2;
        EXPECT_TRUE(OnScreen(at, half)) << hole->name;
        EXPECT_TRUE(ShowsAtWorld(kHoleInside, at)) << hole->name;
    }
    const Vec2 bar = *UiCanvas::ScreenPointOf(WhackManager::instance->slider->object());
    // Canvas units become pixels here because `bar` is a screen point; at 1080 high this is 1.5
    // times its length at 720.
    const float halfBar = 3.2f * PixelsPerUnit();
    EXPECT_TRUE(PixelOnScreen(bar - Vec2{halfBar, 0}) && PixelOnScreen(bar + Vec2{halfBar, 0}));
    // Nothing has been whacked yet, so the bar's middle still shows bare track.
    EXPECT_TRUE(Shows(kScoreTrack, bar));
}

INSTANTIATE_TEST_SUITE_P(Screens, WhackFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

}  // namespace
}  // namespace farm
