// The app's scene flow through the real scenes: the back key by build index, transitions that
// are abandoned or left running, the cut-in / load / cut-out timing, and the one app manager.
#include "AppFixture.h"

namespace farm {
namespace {

using testing::AppFixture;

class AppFlowTest : public AppFixture {};

// One press of the back key: the scene it is pressed in, where it leads, whether the app manager's
// cut-in plays, and the seconds allowed for getting there, to which the test adds one frame.
struct BackKeyCase {
    const char* in;
    const char* goesTo;  // "" for quitting
    bool cutIn;
    double within;
};

class BackKeyTest : public AppFixture, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, ActsByBuildIndex) {
    const BackKeyCase c = GetParam();
    // The title is started with an empty name, the others by their own.
    StartApp(c.in == std::string("Title") ? "" : c.in);
    Run(1);
    const size_t mark = engine().events().Mark();
    PressBack();
    // Quitting loads no scene, so the checks on the next scene and its transition do not apply.
    if (*c.goesTo == '\0') {
        EXPECT_TRUE(engine().QuitRequested());
        return;
    }
    // For the menu the limit is 0 s plus one frame, which leaves no room for a transition.
    ASSERT_TRUE(RunUntil([&] { return sceneName() == c.goesTo; }, c.within + kFrame)) << "from " << c.in;
    EXPECT_EQ(Count("anim", "GameManager CutIn", mark), c.cutIn ? 1u : 0u);
    EXPECT_FALSE(engine().QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, BackKeyTest,
    ::testing::Values(BackKeyCase{"MiniGame9", "Menu", true, 1.0},  // a game: with the transition
                      BackKeyCase{"Menu", "Title", false, 0.0},     // the menu: at once
                      BackKeyCase{"Title", "", false, 0.0}),        // the title: quit
    [](const auto& info) { return std::string(info.param.in) == "MiniGame9" ? "Game" : info.param.in; });

TEST_F(AppFlowTest, SelectLevelCutsInWaitsASecondLoadsAndCutsOutTwice) {
    StartApp("Menu");
    Run(1.5);
    const size_t mark = engine().events().Mark();
    TapUi("Play MiniGame9");
    // Later times are measured from the click's own event, not from when the test called TapUi.
    // The check that it is not negative makes sure the click was recorded before anything is
    // compared with it.
    const double clicked = TimeOf("ui", "click Play MiniGame9", mark);
    ASSERT_GE(clicked, 0);
    EXPECT_EQ(TimeOf("anim", "GameManager CutIn", mark), clicked);
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "MiniGame9"; }, 2));
    EXPECT_DOUBLE_EQ(TimeOf("scene", "MiniGame9", mark), clicked + 1.0);
    Run(0.25);
    // Once by the transition right after the load, once by the game's manager as it starts.
    EXPECT_EQ(Count("anim", "GameManager CutOut", mark), 2u);
    EXPECT_FALSE(gm().object().GetChild(0)->GetChild(0)->activeSelf())
        << "the cut-out hides the loading bunny";
}

TEST_F(AppFlowTest, BackKeyDuringATransitionInAGameStartsItAfresh) {
    StartApp("MiniGame9");
    Run(1);
    const size_t mark = engine().events().Mark();
    PressBack();
    Run(0.5);
    // Read before the press, which takes effect in the next frame; hence the kFrame in the
    // expected time. Had the first transition been left running, the menu would have come about
    // half a second after this.
    const double second = engine().time();
    PressBack();
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 2));
    EXPECT_DOUBLE_EQ(TimeOf("scene", "Menu", mark), second + kFrame + 1.0)
        << "a second after the second press";
    // Long enough for a load left over from the first press to show up as a second "Menu" event.
    Run(1);
    EXPECT_EQ(Count("scene", "Menu", mark), 1u);
}

// The child taps a game and changes their mind: back during the cut-in reopens the menu, and
// neither the game nor the title comes after it.
TEST_F(AppFlowTest, MenuBackKeyDuringTheCutInToAGameCancelsItAndStaysInTheMenu) {
    StartApp("Menu");
    Run(1.5);
    const size_t mark = engine().events().Mark();
    TapUi("Play MiniGame9");
    Run(0.3);
    const size_t back = engine().events().Mark();
    PressBack();
    Run(2);
    EXPECT_EQ(sceneName(), "Menu");
    EXPECT_EQ(Count("scene", "MiniGame9", mark), 0u) << "the abandoned game does not load";
    EXPECT_EQ(Count("scene", "Title", mark), 0u);
    EXPECT_EQ(Count("anim", "GameManager CutOut", back), 1u) << "the overlay opens on the menu again";
    EXPECT_FALSE(engine().QuitRequested());

    // The menu is the menu again: its buttons lead into games, its back key to the title.
    TapUi("Play MiniGame9");
    EXPECT_TRUE(RunUntil([&] { return sceneName() == "MiniGame9"; }, 1.5));
    PressBack();
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 1.5));
    Run(1);
    PressBack();
    EXPECT_EQ(sceneName(), "Title");
}

// Two quick presses of back in the menu: the first opens the title, which lets the second go
// by; once the title has been up half a second, back leaves the app as before.
struct TitleBackCase {
    double after;  // seconds after the title opened
    bool quits;
};

class TitleBackTest : public AppFixture, public ::testing::WithParamInterface<TitleBackCase> {};

TEST_P(TitleBackTest, TheTitleIgnoresTheBackKeyForItsFirstHalfSecond) {
    const TitleBackCase c = GetParam();
    StartApp("Menu");
    Run(1);
    PressBack();
    ASSERT_EQ(sceneName(), "Title");
    Run(c.after);
    PressBack();
    EXPECT_EQ(engine().QuitRequested(), c.quits);
    EXPECT_EQ(sceneName(), "Title");
    if (c.quits) return;
    Run(0.5);
    PressBack();
    EXPECT_TRUE(engine().QuitRequested()) << "a later back quits";
}

INSTANTIATE_TEST_SUITE_P(Delays, TitleBackTest,
                         ::testing::Values(TitleBackCase{0.0, false}, TitleBackCase{0.2, false},
                                           TitleBackCase{0.45, false}, TitleBackCase{0.5, true},
                                           TitleBackCase{2.0, true}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.after * 1000)) + "ms";
                         });

TEST_F(AppFlowTest, TheTitleClosesItsOwnOverlayAndLoadsTheMenuHalfASecondLater) {
    StartApp();
    Run(1);
    const size_t mark = engine().events().Mark();
    TapUi("StartButton");
    const double clicked = TimeOf("ui", "click StartButton", mark);
    EXPECT_EQ(TimeOf("anim", "TitleTransition CutIn", mark), clicked);
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 1));
    // Loaded asynchronously through the app manager: a frame after the half second.
    EXPECT_DOUBLE_EQ(TimeOf("scene", "Menu", mark), clicked + 0.5 + kFrame);
    EXPECT_EQ(Count("anim", "GameManager CutIn", mark), 0u);
    // The menu needs a frame after its load before its cut-out is recorded. That cut-out comes
    // without any cut-in of the app manager, since the title closed its own overlay.
    Frame();
    EXPECT_EQ(Count("anim", "GameManager CutOut", mark), 1u) << "the menu opens the app manager's overlay";
}

TEST_F(AppFlowTest, TheTitleLoadedAgainKeepsTheOneAppManager) {
    StartApp();
    Run(1.5);
    TapUi("StartButton");
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 1));
    Run(1);
    const GameManager* first = &gm();
    // Kept for comparison after the title is loaded again: a new manager would count from 0 and
    // fall below this value, while the kept one has moved on.
    const float timer = gm().timerAds();
    PressBack();
    ASSERT_EQ(sceneName(), "Title");
    // Both checks are needed: the count shows that no second manager remains, and the address
    // shows that the survivor is the first one and not a replacement.
    EXPECT_EQ(engine().FindAll<GameManager>(true).size(), 1u);
    EXPECT_EQ(&gm(), first);
    EXPECT_GT(gm().timerAds(), timer) << "the first manager's timer carries on";
    // Counted without a mark, so it covers both loads of the title.
    EXPECT_EQ(Count("ad", "init " + session().settings().gameId), 1u)
        << "the advert service is not set up again";

    // The title's start button still leads on.
    Run(1);
    // The title reaches the menu through the app manager, so this shows that a title built anew
    // works with the manager kept from before.
    TapUi("StartButton");
    EXPECT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 1));
}

}  // namespace
}  // namespace farm
