// The app's own screens drawn offscreen with the real art, as a player would see them: the title
// and the menu full of colour with their farm, rabbit and buttons where the scene puts them; the
// grown-ups' cards and the sleeping farm over the dimmed menu; and the transition covering
// everything but its hole. (Each game's pictures and framing are tested with the game.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GrownUpsCard.h"
#include "ScreenshotFixture.h"
#include "SleepingFarm.h"
#include "UiCanvas.h"

namespace farm {
namespace {

using testing::kGrass;
using testing::kRabbit;
using testing::kSky;
using testing::Palette;

const Palette kPinkBunny{0xffc2d4, 0xffe1ea};
const Palette kStartButton{0x6cc04a};
const Palette kOverlay{0xffb65c};

class SceneScreenshotTest : public testing::ScreenshotFixture {};

TEST_F(SceneScreenshotTest, TitleShowsItsFarmRabbitAndStartButton) {
    Open("");
    Run(1);  // the title's own overlay has opened
    Shoot();
    EXPECT_GT(DistinctColours(), 500u) << "the art, not an empty screen";
    EXPECT_TRUE(ShowsAtWorld(kSky, {0, 4.6f}));
    EXPECT_TRUE(ShowsAtWorld(kGrass, {5, -3.5f}));
    EXPECT_TRUE(ShowsAtWorld(kRabbit, Find("Rabbit").position().xy()));
    // Left of the play triangle; the button breathes by a few percent, which stays inside.
    const Vec2 button = *UiCanvas::ScreenPointOf(Find("StartButton"));
    EXPECT_TRUE(Shows(kStartButton, button + Vec2{-0.7f * PixelsPerUnit(), 0}));
}

TEST_F(SceneScreenshotTest, MenuShowsEveryGameButtonOverItsFarm) {
    Open("Menu");
    Run(1.5);
    Shoot();
    EXPECT_GT(DistinctColours(), 500u);
    EXPECT_TRUE(ShowsAtWorld(kSky, {0, 5.0f}));
    // The whack-a-rabbit button's picture: the bunny's face in the middle, sky behind its ears.
    const Vec2 whack = *UiCanvas::ScreenPointOf(Find("Play MiniGame9"));
    EXPECT_TRUE(Shows(kPinkBunny, whack));
    EXPECT_TRUE(Shows(kSky, whack + Vec2{-0.6f, -0.5f} * PixelsPerUnit()));
}

// ---- the grown-ups' card --------------------------------------------------------------------

const Palette kCardCream{0xfff3d6};
const Palette kKeyFace{0xe3f5ff};
const Palette kChosenKey{0xffd34d};
const Palette kSwitchOn{0x8fd16a};
const Palette kDigitInk{0x3b2a20};

TEST_F(SceneScreenshotTest, TheGrownUpsCardsShowTheSumThePadAndTheSettingsAndATapBesideTakesThemAway) {
    Open("Menu");
    Run(1.5);
    auto holdPadlock = [&] {
        _finger.DownOnScreen(engine(), *UiCanvas::ScreenPointOf(Find("ProfileButton")));
        Run(3.1);
        _finger.Up(engine());
        Run(0.5);
    };
    holdPadlock();
    ASSERT_TRUE(Find("GrownUpsCard").activeInHierarchy());
    Shoot();
    const float unit = PixelsPerUnit();
    const Vec2 card = *UiCanvas::ScreenPointOf(Find("GrownUpsPanel"));
    EXPECT_TRUE(Shows(kCardCream, card + Vec2{-2.3f, 0.2f} * unit)) << "between the sum and its answer";
    EXPECT_TRUE(Shows(kDigitInk, *UiCanvas::ScreenPointOf(Find("sign_plus")))) << "the plus, drawn";
    for (const char* key : {"Key1", "Key5", "Key9", "Key0"})
        EXPECT_TRUE(Shows(kKeyFace, *UiCanvas::ScreenPointOf(Find(key)) + Vec2{-0.45f, 0} * unit)) << key;
    EXPECT_FALSE(ShowsAtWorld(kSky, {0, 5.0f})) << "the menu's sky, beside the card, is dimmed";
    std::string error;
    if (const char* dir = std::getenv("FARM_SHOT_DIR")) _shot.Save(std::string(dir) + "/grownups.png", error);

    // A tap beside the card, just off its right edge: the next frame shows the menu again.
    const Vec2 beside = card + Vec2{5.3f * unit, 0};
    const Vec2 key5 = *UiCanvas::ScreenPointOf(Find("Key5")) + Vec2{-0.45f, 0} * unit;
    _finger.DownOnScreen(engine(), beside);
    Frame();
    _finger.Up(engine());
    Run(0.5);
    Shoot();
    if (const char* dir = std::getenv("FARM_SHOT_DIR")) _shot.Save(std::string(dir) + "/beside.png", error);
    EXPECT_FALSE(Shows(kKeyFace, key5)) << "the card is gone from the screen";
    EXPECT_TRUE(ShowsAtWorld(kSky, {0, 5.0f})) << "and the sky is bright again";

    // The right sum: the parents' card, with its switches on and no play-time limit chosen.
    holdPadlock();
    const GrownUpsCard& sum = *engine().FindAll<GrownUpsCard>().front();
    for (char digit : std::to_string(sum.firstNumber() + sum.secondNumber()))
        TapUi(std::string("Key") + digit);
    TapUi("KeyDone");
    Run(0.5);
    ASSERT_TRUE(Find("ParentsCard").activeInHierarchy());
    Shoot();
    EXPECT_TRUE(Shows(kSwitchOn, *UiCanvas::ScreenPointOf(Find("SoundsSwitch")) + Vec2{-0.52f, 0} * unit));
    EXPECT_TRUE(Shows(kChosenKey, *UiCanvas::ScreenPointOf(Find("Limit0")) + Vec2{-0.42f, 0} * unit))
        << "no limit, chosen";
    EXPECT_TRUE(Shows(kKeyFace, *UiCanvas::ScreenPointOf(Find("Limit2")) + Vec2{-0.42f, 0} * unit));
    if (const char* dir = std::getenv("FARM_SHOT_DIR")) _shot.Save(std::string(dir) + "/parents.png", error);
}

// The play time is up: the menu dims over a sleeping rabbit, and the padlock stays bright
// above the dimming, the one thing that still answers.
TEST_F(SceneScreenshotTest, TheSleepingFarmIsDimmedWithTheRabbitAsleepAndThePadlockBright) {
    const Palette kPadlock{0xe4e4e4};
    Open("Menu");
    Run(1.5);
    Shoot();
    const Vec2 lock =
        *UiCanvas::ScreenPointOf(Find("ProfileButton")) + Vec2{-0.45f, -0.45f} * PixelsPerUnit();
    ASSERT_TRUE(Shows(kPadlock, lock));
    engine().FindAll<SleepingFarm>().front()->FallAsleep();
    Run(4);
    Shoot();
    EXPECT_FALSE(ShowsAtWorld(kSky, {0, 5.0f})) << "dimmed";
    EXPECT_TRUE(Shows(kPadlock, lock)) << "the padlock above the dimming";
    std::string error;
    if (const char* dir = std::getenv("FARM_SHOT_DIR")) _shot.Save(std::string(dir) + "/sleeping.png", error);
}

TEST_F(SceneScreenshotTest, TransitionCoversTheScreenButItsHoleBothWays) {
    Open("Menu");
    Run(1.5);
    TapUi("Play MiniGame9");
    Object& iris = Find("Iris");
    const Vec2 corners[] = {{4, 4}, {1276, 4}, {4, 716}, {1276, 716}};
    // Around the peek, the hole is a rabbit's head a few units across in the screen's middle.
    auto checkCover = [&](const char* when) {
        Shoot();
        const Vec2 centre = *UiCanvas::ScreenPointOf(iris);
        const float size = iris.localScale.x * PixelsPerUnit();  // the hole's picture is one unit
        EXPECT_FALSE(Shows(kOverlay, centre)) << when << ": the scene shows through the hole";
        for (Vec2 beside : {Vec2{-size, 0}, Vec2{size, 0}, Vec2{0, size}})
            EXPECT_TRUE(Shows(kOverlay, centre + beside)) << when;
        for (Vec2 corner : corners) EXPECT_TRUE(Shows(kOverlay, corner)) << when;
    };
    const float peek = 3.2f;
    ASSERT_TRUE(RunUntil([&] { return iris.localScale.x <= peek * 1.1f; }, 1)) << "the cut-in never peeked";
    checkCover("closing");

    ASSERT_TRUE(RunUntil([&] { return sceneName() == "MiniGame9"; }, 1));
    ASSERT_TRUE(RunUntil([&] { return iris.localScale.x >= peek; }, 0.5)) << "the cut-out never opened";
    checkCover("opening");
}

}  // namespace
}  // namespace farm
