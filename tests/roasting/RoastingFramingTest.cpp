// The roasting game: the four skewers and the fan are on screen on every shape of screen, each
// in its own colours, and the order bubble with its picture too.
#include <gtest/gtest.h>

#include "ScreenshotFixture.h"

namespace farm {
namespace {

using testing::FramingFixture;
using testing::kFramingScreens;
using testing::Palette;
using testing::ScreenCase;
using testing::ScreenCaseName;

struct RoastCase {
    const char* key;
    Vec2 offset;  // from the skewer's centre to a spot of its own colour
    Palette colours;
};
const RoastCase kSkewers[] = {{"roastcorn", {0, 0}, {0xffe45c, 0xfff3a6}},
                              {"roastfish", {0, 0}, {0x8fc4e6}},
                              {"roastsausage", {0, 0}, {0xf7a7a0}},
                              {"roastshroom", {-0.3f, 0.18f}, {0xe0a978}}};
const Palette kFan{0xf6d88a, 0xe3b25e, 0xc98a4a};

class RoastingFramingTest : public FramingFixture {};

TEST_P(RoastingFramingTest, EverySkewerTheFanAndTheOrderAreOnScreen) {
    const ScreenCase c = GetParam();
    Open("MiniGame10", c.width, c.height);
    Run(1);
    Shoot();
    EXPECT_GT(DistinctColours(), 500u);
    const auto wholeOnScreen = [&](const Object& o, const std::string& sprite) {
        return OnScreen(o.position().xy(), engine().SpriteSize(sprite) / 2);
    };
    for (const RoastCase& skewer : kSkewers) {
        const Object& o = Find(skewer.key);
        EXPECT_TRUE(wholeOnScreen(o, skewer.key)) << skewer.key;
        EXPECT_TRUE(ShowsAtWorld(skewer.colours, o.position().xy() + skewer.offset)) << skewer.key;
    }
    const Object& fan = Find("Kipas");
    EXPECT_TRUE(wholeOnScreen(fan, "roast_fan"));
    EXPECT_TRUE(ShowsAtWorld(kFan, fan.position().xy()));
    EXPECT_TRUE(ShowsOrderBubble(Find("Bubble"), 1)) << "the bubble round its picture";
}

INSTANTIATE_TEST_SUITE_P(Screens, RoastingFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

}  // namespace
}  // namespace farm
