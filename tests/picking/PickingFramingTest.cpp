// The fruit picking on every shape of screen from 4:3 to 21:9: each fruit, the mascot, the order
// bubble and the basket on screen and in their own colours.
#include <gtest/gtest.h>

#include <algorithm>

#include "PickableFruit.h"
#include "PickingManager.h"
#include "ScreenshotFixture.h"
#include "SpriteRenderer.h"

namespace farm {
namespace {

using testing::FramingFixture;
using testing::kFramingScreens;
using testing::kRabbit;
using testing::Palette;
using testing::ScreenCase;
using testing::ScreenCaseName;

// The colours the screenshot must show at each fruit, looked up below by the name of the fruit's
// picture.
const Palette kTomato{0xe8463a}, kEggplant{0x7b3fa0}, kPaprika{0xffd23c};
const Palette kWood{0xd99a5b};

class PickingFramingTest : public FramingFixture {};

// The world positions come from the running scene and the colours from the screenshot, so a fruit
// passes only if it is drawn where the game thinks it is.
TEST_P(PickingFramingTest, EveryFruitTheMascotTheBubbleAndTheBasketAreOnScreen) {
    const ScreenCase c = GetParam();
    Open("MiniGame3", c.width, c.height);
    Run(1.5);
    Shoot();
    EXPECT_GT(DistinctColours(), 500u);
    const PickingManager& game = *PickingManager::instance;
    ASSERT_EQ(game.fruits().size(), 12u);
    const std::map<std::string, const Palette*> colour = {
        {"mg3_tomato", &kTomato}, {"mg3_eggplant", &kEggplant}, {"mg3_paprika", &kPaprika}};
    for (const auto& fruit : game.fruits()) {
        const Vec2 at = fruit->object().position().xy();
        EXPECT_TRUE(OnScreen(at, {0.7f, 0.7f})) << fruit->object().name;
        EXPECT_TRUE(ShowsAtWorld(*colour.at(fruit->Picture().name), at)) << fruit->object().name;
    }
    // The mascot's position is at its feet. Moved up by 1.5 and given a half height of 1.5, the
    // box covers it from 0 to 3 units above that point.
    const Vec2 rabbit = Find("Rabbit").position().xy() + Vec2{0, 1.5f};
    EXPECT_TRUE(OnScreen(rabbit, {1.1f, 1.5f})) << "the mascot, which a press wakes";
    EXPECT_TRUE(ShowsAtWorld(kRabbit, rabbit + Vec2{0, 0.1f}));
    EXPECT_TRUE(ShowsOrderBubble(Find("Bubble"), game.orderPoints.size()));
    // No fruit on the plants hides behind the bubble, not even an edge of it.
    const Vec2 body = Find("Bubble").position().xy() + Vec2{0, kOrderBubbleRise};
    // The table has one bubble size per number of orders, starting at one, so three orders use
    // index 2. Halving gives the reach from the centre to each edge.
    const Vec2 bodyHalf = kOrderBubbleBodies[game.orderPoints.size() - 1] / 2;
    for (const auto& fruit : game.fruits()) {
        const Vec2 at = fruit->object().position().xy();
        // Clamping the fruit's centre to the bubble's rectangle gives the rectangle's nearest
        // point. With edges at x -1 and 1, a fruit at x 3 on the same height is measured from 1, a
        // gap of 2. A fruit inside clamps to itself, giving 0, and fails.
        const Vec2 nearest{std::clamp(at.x, body.x - bodyHalf.x, body.x + bodyHalf.x),
                           std::clamp(at.y, body.y - bodyHalf.y, body.y + bodyHalf.y)};
        EXPECT_GT((at - nearest).Length(), 0.75f) << fruit->object().name << " is under the bubble";
    }
    for (const auto& order : game.orderPoints) {
        const std::string kind = order->GetComponent<SpriteRenderer>()->sprite.name;
        EXPECT_TRUE(ShowsAtWorld(*colour.at(kind), order->position().xy()))
            << order->name << " shows " << kind;
    }
    EXPECT_TRUE(OnScreen(Find("Basket").position().xy(), {2.4f, 1.1f}));
    EXPECT_TRUE(ShowsAtWorld(kWood, Find("Basket").position().xy() + Vec2{1.2f, -0.3f}));
}

INSTANTIATE_TEST_SUITE_P(Screens, PickingFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

}  // namespace
}  // namespace farm
