// The flour mill: the stones, the grains, the crank's knob and the cow are on screen on every
// shape of screen, each in its own colours, and none of them under the home button.
#include <gtest/gtest.h>

#include "BakingIngredient.h"
#include "BreadBakingManager.h"
#include "Dough.h"
#include "FlourMillManager.h"
#include "HandMixer.h"
#include "MillHandle.h"
#include "Oven.h"
#include "ScreenshotFixture.h"

namespace farm {
namespace {

using testing::FramingFixture;
using testing::kFramingScreens;
using testing::Palette;
using testing::ScreenCase;
using testing::ScreenCaseName;

// Each test runs once per screen size: it opens a stage at that size, takes a shot, then checks
// boxes given by centre and half extents, and colours at points chosen on the pictures. The
// offsets and half extents are world units tied to the artwork, so they have to move with it.
class MillFramingTest : public FramingFixture {
protected:
    // Clear of the home button: the top-left 2.5 units of the screen.
    bool ClearOfHome(Vec2 world, Vec2 half) {
        // Pixels per world unit, taken as the difference of two projected points so that the
        // camera's position cancels out.
        const float unit = engine().WorldToScreen({1, 0}).x - engine().WorldToScreen({0, 0}).x;
        const Vec2 topLeft = engine().WorldToScreen(world + Vec2{-half.x, half.y});
        // World y points up and screen y down, so the box's top-left corner is at minus half.x and
        // plus half.y. Being right of the corner square or below it is enough. At 100 pixels a
        // unit the square is 250 wide: a corner at (300, 40) is clear, one at (200, 240) is not.
        return topLeft.x > 2.5f * unit || topLeft.y > 2.5f * unit;
    }
};

TEST_P(MillFramingTest, TheStonesTheGrainsTheKnobAndTheCowAreOnScreen) {
    Open("MiniGame6", GetParam().width, GetParam().height);
    Run(1);
    Shoot();
    EXPECT_GT(DistinctColours(), 500u);
    const FlourMillManager& mill = *FlourMillManager::instance;
    for (const Handle<Object>& stone : mill.stones) {
        const Vec2 at = stone->position().xy();
        EXPECT_TRUE(OnScreen(at, {0.75f, 0.62f})) << stone->name;
        EXPECT_TRUE(ClearOfHome(at, {0.75f, 0.62f})) << stone->name;
    }
    EXPECT_TRUE(ShowsAtWorld({0x9aa0a6, 0xa89886, 0xd4d8dc, 0xd8cbbb},
                             mill.stones[1]->position().xy() + Vec2{0.1f, -0.1f}));
    const std::pair<const char*, Palette> grains[] = {
        {"mg6_wheat", {0xf2c14e, 0xc9962f}}, {"mg6_rice", {0x5aa0e0}}, {"mg6_corn", {0xffd23a, 0xfff09a}}};
    // Goes with the table above entry by entry: the offset from each grain's centre to the point
    // where its colour is looked for.
    const std::pair<const char*, Vec2> spots[] = {
        {"mg6_wheat", {0, 0.55f}}, {"mg6_rice", {0, -0.25f}}, {"mg6_corn", {0.1f, 0.2f}}};
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 at = Find(grains[i].first).position().xy();
        EXPECT_TRUE(OnScreen(at, {0.9f, 0.9f})) << grains[i].first;
        EXPECT_TRUE(ShowsAtWorld(grains[i].second, at + spots[i].second)) << grains[i].first;
    }
    // The knob at rest, 2.2 units right of the pivot. With its half size of 0.5 this makes the 2.7
    // used for the whole circle below, so the two numbers change together.
    const Vec2 knob = mill.millHandle->object().position().xy() + Vec2{2.2f, 0};
    EXPECT_TRUE(OnScreen(knob, {0.5f, 0.5f}));
    EXPECT_TRUE(ShowsAtWorld({0xe0503c}, knob + Vec2{0.1f, -0.2f})) << "the red knob at the end of the arm";
    // The whole circle the knob sweeps is on screen.
    EXPECT_TRUE(OnScreen(mill.millHandle->object().position().xy(), {2.7f, 2.7f}));
    const Vec2 cow = Find("Sapi").position().xy();
    EXPECT_TRUE(OnScreen(cow, {1.4f, 1.2f}));
    EXPECT_TRUE(ShowsAtWorld({0xffffff}, cow + Vec2{0.9f, 0.4f}));
    const Vec2 bubble = mill.bubble->position().xy();
    EXPECT_TRUE(OnScreen(bubble, {1.5f, 1.4f}));
    EXPECT_TRUE(ClearOfHome(bubble, {1.5f, 1.4f})) << "the order is not hidden behind the home button";
}

// The bread stage: the four ingredients, the bowl, the mixer, the oven, and the dough with its
// two arrows, on screen on every shape of screen in their own colours, none under the home
// button.
TEST_P(MillFramingTest, TheIngredientsTheMixerTheOvenAndTheDoughPanelAreOnScreen) {
    Open("MiniGame6-2", GetParam().width, GetParam().height);
    Run(1);
    BreadBakingManager& stage = *BreadBakingManager::instance;
    // Steps the stage straight to the dough without playing the steps before it.
    for (int i = 0; i < BreadBakingManager::kStepDough; ++i) stage.NextStep();  // the dough and its panel out
    Run(0.2);
    Shoot();
    EXPECT_GT(DistinctColours(), 300u);
    // Colours and offsets are matched to the stage's ingredients by index, so both tables must
    // keep that list's order and have an entry for each ingredient.
    const Palette kinds[] = {{0xfff3d6, 0xe9d7b4}, {0xeaf7ff, 0xffffff}, {0xf3d6b0}, {0x5aa0e0, 0xffffff}};
    const Vec2 spots[] = {{-0.35f, -0.1f}, {0, -0.55f}, {0, -0.2f}, {0.45f, -0.1f}};
    for (size_t i = 0; i < stage.ingredients.size(); ++i) {
        const Object& o = stage.ingredients[i]->object();
        EXPECT_TRUE(OnScreen(o.position().xy(), {0.75f, 1.0f})) << o.name;
        EXPECT_TRUE(ShowsAtWorld(kinds[i], o.position().xy() + spots[i])) << o.name;
    }
    const Object& mixer = stage.mixer->object();
    // The mixer's picture hangs below its origin, so the box is centred 0.55 lower and reaches
    // from 0.95 above the origin to 2.05 below it.
    EXPECT_TRUE(OnScreen(mixer.position().xy() + Vec2{0, -0.55f}, {0.8f, 1.5f}));
    EXPECT_TRUE(ClearOfHome(mixer.position().xy() + Vec2{0, -0.55f}, {0.8f, 1.5f}));
    EXPECT_TRUE(ShowsAtWorld({0xe0503c}, mixer.position().xy() + Vec2{-0.4f, -0.3f})) << "the red mixer";
    const Vec2 bowl = stage.bowl->object().position().xy();
    EXPECT_TRUE(OnScreen(bowl, {2.1f, 1.3f}));
    EXPECT_TRUE(ShowsAtWorld({0x5aa0e0}, bowl + Vec2{0, -0.95f})) << "the blue bowl";
    // The box is centred half a unit above the oven's origin. The colour point below adds 1.2 to
    // that, which puts it 1.7 above the origin.
    const Vec2 oven = stage.oven->object().position().xy() + Vec2{0, 0.5f};
    EXPECT_TRUE(OnScreen(oven, {2.2f, 2.1f}));
    EXPECT_TRUE(ShowsAtWorld({0xf7a7a0}, oven + Vec2{0, 1.2f}))
        << "the oven's pink top, under its baking bar";
    const Object& dough = stage.dough->object();
    EXPECT_TRUE(OnScreen(dough.position().xy(), {1.0f, 0.7f}));
    EXPECT_TRUE(ShowsAtWorld({0xf6e3bd}, dough.position().xy() + Vec2{0.3f, -0.1f})) << "the raw dough";
    // The arrows are looked up by name inside the dough's own panel, which is why the stage had to
    // reach the dough step first.
    for (const char* arrow : {"Prev", "Next"}) {
        const Vec2 at = stage.dough->shapePanel->Find(arrow)->position().xy();
        EXPECT_TRUE(OnScreen(at, {0.65f, 0.65f})) << arrow;
        EXPECT_TRUE(ShowsAtWorld({0x6cc04a}, at + Vec2{0, 0.45f})) << arrow;
    }
    const Vec2 bubble = stage.bubble->position().xy();
    EXPECT_TRUE(OnScreen(bubble, {1.5f, 1.4f}));
    EXPECT_TRUE(ClearOfHome(bubble, {1.5f, 1.4f}));
}

// Runs both tests on every entry of the shared screen list, so a shape added there is covered here
// as well.
INSTANTIATE_TEST_SUITE_P(Screens, MillFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

}  // namespace
}  // namespace farm
