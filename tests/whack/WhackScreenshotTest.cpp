// Whack-a-rabbit drawn with the real art, as a player sees it: each bunny that is up in its own
// colours, the score bar filled as far as the score, and the meadow under the sky.
#include <gtest/gtest.h>

#include "Animator.h"
#include "PoppingBunny.h"
#include "ScreenshotFixture.h"
#include "Slider.h"
#include "WhackManager.h"

namespace farm {
namespace {

using testing::kGrass;
using testing::kSky;
using testing::Palette;
using testing::ScreenshotFixture;

const Palette kPinkBunny{0xffc2d4, 0xffe1ea};
const Palette kWhiteBunny{0xffffff, 0xf4f4f4};
const Palette kBrownBunny{0xc48a58};
const Palette kScoreTrack{0xe6d3b0};
const Palette kScoreFill{0xa6e07f, 0x6cc04a};

class WhackScreenshotTest : public ScreenshotFixture {};

TEST_F(WhackScreenshotTest, WhackARabbitShowsTheBunniesUpTheScoreBarAndTheMeadow) {
    Open("MiniGame9");
    auto bunniesUp = [&] {
        std::vector<const PoppingBunny*> up;
        for (const PoppingBunny* b : engine().FindAll<PoppingBunny>())
            if (b->GetComponent<Animator>()->IsInState("Up")) up.push_back(b);
        return up;
    };
    ASSERT_TRUE(RunUntil([&] { return !bunniesUp().empty(); }, 10)) << "no bunny came up";
    WhackManager::instance->score = 50;  // the bar half full
    Frame();
    Shoot();
    EXPECT_GT(DistinctColours(), 500u);

    const std::vector<const PoppingBunny*> up = bunniesUp();
    ASSERT_FALSE(up.empty());
    const Palette* colourOf[] = {nullptr, &kPinkBunny, &kWhiteBunny, &kBrownBunny};
    for (const PoppingBunny* bunny : up) {
        // On its cheek, right of its eyes and above its blush.
        const Vec2 body = bunny->object().Find("Body")->position().xy();
        EXPECT_TRUE(ShowsAtWorld(*colourOf[bunny->index], body + Vec2{0.45f, 0.1f}))
            << bunny->object().name << " index " << bunny->index;
    }

    const Vec2 bar = *UiCanvas::ScreenPointOf(WhackManager::instance->slider->object());
    const float quarter = 1.55f * PixelsPerUnit();  // a quarter of the fill's length
    EXPECT_TRUE(Shows(kScoreFill, bar - Vec2{quarter, 0})) << "filled up to the middle";
    EXPECT_TRUE(Shows(kScoreTrack, bar + Vec2{quarter, 0})) << "empty beyond it";

    EXPECT_TRUE(ShowsAtWorld(kSky, {-5, 3.2f}));
    EXPECT_TRUE(ShowsAtWorld(kGrass, {0, -1.8f}));
}

}  // namespace
}  // namespace farm
