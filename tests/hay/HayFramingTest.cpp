// The hay lanes and the hay-cart run on every shape of screen from 4:3 to 21:9: what a child
// watches and touches is on screen, in its own colours.
#include <gtest/gtest.h>

#include "CartRabbit.h"
#include "HayCartManager.h"
#include "HayLanesManager.h"
#include "ScreenshotFixture.h"

namespace farm {
namespace {

using testing::FramingFixture;
using testing::kFramingScreens;
using testing::Palette;
using testing::ScreenCase;
using testing::ScreenCaseName;

const Palette kHay{0xf2cf5b, 0xf5d66e};
const Palette kWalkButton{0xf2c14e};
const Palette kBadge{0xfff3d6};
// A spot of a marker's cream badge beside its sunken star.
constexpr Vec2 kBadgeBesideStar{0.3f, -0.1f};
const Palette kRoad{0xc99a62};
const Palette kCart{0xd99a5b};

// Both tests take their screen from GetParam, so a new TEST_P here runs on every shape in
// kFramingScreens without further set-up.
class HayFramingTest : public FramingFixture {};

TEST_P(HayFramingTest, TheLanesTheRabbitTheMarkersAndTheWalkButtonAreOnScreen) {
    const ScreenCase c = GetParam();
    Open("MiniGame5", c.width, c.height);
    Run(1);
    Shoot();
    EXPECT_GT(DistinctColours(), 300u);
    HayLanesManager& game = *HayLanesManager::instance;
    Object* button = game.leftButton.get();
    // ASSERT, not EXPECT: it leaves the test at once, before a null button could be dereferenced
    // below.
    ASSERT_TRUE(button && button->activeInHierarchy()) << "the rabbit waits at its button";
    const Vec2 centre = *UiCanvas::ScreenPointOf(*button);
    // The offset is 0.8 world units turned into pixels, so that it stays on the rim whatever the
    // screen's size.
    EXPECT_TRUE(Shows(kWalkButton, centre + Vec2{0, -0.8f * PixelsPerUnit()})) << "the button's rim";
    for (const auto& marker : game.markers)
        EXPECT_TRUE(ShowsAtWorld(kBadge, marker->position().xy() + kBadgeBesideStar)) << marker->name;
    // Every lane's hay, from its first tuft to its last, and the whole walk of the rabbit.
    Object* lanes = game.fields[0]->GetChild(1);
    // The child indices follow the scene's tree: under a slot's first child, child 0 is the lane's
    // start and child 1 holds the tufts. Reordering them, or leaving fewer than seven tufts,
    // breaks these lookups.
    for (Object* slot : lanes->children()) {
        Object* hay = slot->GetChild(0)->GetChild(1);
        EXPECT_TRUE(OnScreen(hay->children().front()->position().xy())) << slot->name;
        EXPECT_TRUE(OnScreen(hay->children().back()->position().xy())) << slot->name;
        EXPECT_TRUE(ShowsAtWorld(kHay, hay->GetChild(6)->position().xy() + Vec2{0, 0.08f})) << slot->name;
        EXPECT_TRUE(OnScreen(slot->GetChild(0)->GetChild(0)->position().xy())) << "the lane's start";
    }
    const Vec2 feet = game.rabbit->position().xy();
    EXPECT_TRUE(OnScreen(feet) && OnScreen(feet + Vec2{0, 2.4f}));
}

TEST_P(HayFramingTest, TheRoadsThreeLanesTheCartAndTheOrderAreOnScreen) {
    const ScreenCase c = GetParam();
    Open("MiniGame5-2", c.width, c.height);
    Run(1);
    Shoot();
    EXPECT_GT(DistinctColours(), 300u);
    HayCartManager& game = *HayCartManager::instance;
    for (const auto& icon : game.tasks)
        EXPECT_TRUE(ShowsAtWorld(kBadge, icon->object().position().xy() + kBadgeBesideStar))
            << icon->object().name;
    const Object& rabbit = game.rabbit->object();
    const Vec2 at = rabbit.position().xy();
    EXPECT_TRUE(ShowsAtWorld(kCart, at + Vec2{0, -0.15f})) << "the cart's bed";
    const float laneHeight = CartRabbit::kLaneHeight;
    for (int lane = -1; lane <= 1; ++lane) {
        // Measured from the rabbit's own height, so the lanes are found whichever one it stands
        // in: with it at local y 0, lane 1 lies one lane height up, less 0.2 to sample the road's
        // surface.
        const Vec2 road = at + Vec2{-1.6f, laneHeight * (lane - rabbit.localPosition.y / laneHeight) - 0.2f};
        EXPECT_TRUE(ShowsAtWorld(kRoad, road)) << "lane " << lane;
        // Starting 1.6 behind the rabbit, 8 further on is 6.4 ahead of it.
        EXPECT_TRUE(OnScreen(road + Vec2{8, 0})) << "the child sees what comes in lane " << lane;
    }
    // Two opposite corners are enough: an upright 2.8 by 2.4 box lies wholly on a rectangular
    // screen when both are on it.
    EXPECT_TRUE(OnScreen(at + Vec2{-1.0f, -0.8f}) && OnScreen(at + Vec2{1.8f, 1.6f}))
        << "the rabbit and its cart";
}

// ScreenCaseName supplies the test name's suffix, which googletest requires to be unique for each
// screen.
INSTANTIATE_TEST_SUITE_P(Screens, HayFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

}  // namespace
}  // namespace farm
