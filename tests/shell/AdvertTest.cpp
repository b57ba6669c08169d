// Adverts through the real app: the advert timer, leaving a finished game with and without an
// advert due, the advert card, and every failure of the advertising service with its log line.
#include "AdvertCard.h"
#include "AppFixture.h"
#include "Button.h"
#include "InterstitialAds.h"
#include "ScriptedAdvertService.h"

namespace farm {
namespace {

using testing::AppFixture;

// Runs adverts in the real app with a simulated finger. Tests take an event mark first and then
// count the log, ad, anim and scene events recorded after it, so what happened during start-up
// does not disturb the counts.
class AdvertTest : public AppFixture {
protected:
    // Takes the first card found without checking that there is one, so the running scene must
    // hold an AdvertCard.
    AdvertCard& card() { return *engine().FindAll<AdvertCard>().front(); }
    InterstitialAds& ads() { return *gm().GetComponent<InterstitialAds>(); }
    // Press and release each get a frame of their own, so the button sees a touch that goes down
    // and then up. Call it only once closeOffered() is true; the button and its screen point are
    // used unchecked.
    void PressClose() {
        const Button* close = card().closeSlot->GetComponentInChildren<Button>();
        _finger.DownOnScreen(engine(), *UiCanvas::ScreenPointOf(close->object()));
        Frame();
        _finger.Up(engine());
        Frame();
    }
    // A finished game is left while an advert is due.
    void LeaveWithAnAdvertDue() {
        // Sets the flag by hand instead of running the timer up to adsCD, so a test can have an
        // advert due at any moment.
        gm().isShowAds = true;
        gm().BackToSelectMenu();
    }
};

TEST_F(AdvertTest, TheIntervalItselfIsNotYetDue) {
    StartApp();
    gm().adsCD = 1;
    // Starts one frame short of the interval of 1 s: the first frame brings the timer to exactly
    // 1, which is not yet due, and the second takes it past 1, which raises the flag and puts the
    // timer back to 0.
    gm().SetTimerAds(1.0f - static_cast<float>(kFrame));
    Frame();
    EXPECT_EQ(gm().timerAds(), 1.0f);
    EXPECT_FALSE(gm().isShowAds) << "exactly the interval is not past it";
    Frame();
    EXPECT_TRUE(gm().isShowAds);
    EXPECT_EQ(gm().timerAds(), 0);
}

TEST_F(AdvertTest, TheTimerCountsInTheTitleAndTheMenuAndHoldsWhileDue) {
    StartApp();
    Run(2);
    EXPECT_NEAR(gm().timerAds(), 2, 1e-4);
    engine().LoadScene("Menu");
    Run(2);
    EXPECT_NEAR(gm().timerAds(), 4, 1e-4);
    // The timer stands at about 4 s here, two from the title and two from the menu, so an interval
    // of 5 s is crossed within the next second. The extra frame below is needed because reaching
    // exactly 5 is not enough.
    gm().adsCD = 5;
    Run(1 + kFrame);
    EXPECT_TRUE(gm().isShowAds);
    Run(10);
    EXPECT_EQ(gm().timerAds(), 0) << "held while due";
    EXPECT_TRUE(gm().isShowAds);
}

TEST_F(AdvertTest, LeavingWithNoAdvertDueGoesToTheMenuWithTheTransition) {
    StartApp("MiniGame9");
    Run(2);
    const size_t mark = engine().events().Mark();
    gm().BackToSelectMenu();
    // No frame has run since the call, so the cut-in has to start inside BackToSelectMenu itself.
    EXPECT_EQ(Count("anim", "GameManager CutIn", mark), 1u);
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 1));
    EXPECT_EQ(Count("log", "Showing Ad: IntAndroid", mark), 0u);
}

TEST_F(AdvertTest, LeavingWithAnAdvertDueShowsItAndTheMenuComesWhenItIsClosed) {
    StartApp("MiniGame9");
    Run(2);  // initialised and loaded
    const size_t mark = engine().events().Mark();
    LeaveWithAnAdvertDue();
    EXPECT_FALSE(gm().isShowAds) << "the timer counts again at once";
    EXPECT_EQ(Count("log", "Showing Ad: IntAndroid", mark), 1u);
    ASSERT_TRUE(card().isOpen());

    // The game stays behind the card; the back key belongs to the card, and nothing behind it
    // can be pressed.
    Run(1);
    // Had the key reached the game behind, it would have started the transition to the menu; the
    // count of no CutIn further down rules that out as well.
    PressBack();
    Run(1);
    EXPECT_EQ(sceneName(), "MiniGame9");
    EXPECT_FALSE(card().closeOffered()) << "the close button comes after 3 s";
    // Two seconds have been run since the card opened, so 1.1 more goes just past the third.
    ASSERT_TRUE(RunUntil([&] { return card().closeOffered(); }, 1.1));
    EXPECT_EQ(Count("anim", "GameManager CutIn", mark), 0u);

    PressClose();
    EXPECT_FALSE(card().isOpen());
    EXPECT_EQ(Count("ad", "complete IntAndroid COMPLETED", mark), 1u);
    // The limit of 0.1 s is far shorter than the one-second transition, so a menu reached through
    // a cut-in would come too late.
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 0.1))
        << "loaded asynchronously, without a cut-in";
    EXPECT_EQ(Count("anim", "GameManager CutIn", mark), 0u);
    EXPECT_EQ(Count("log", "Loading Ad: IntAndroid", mark), 1u) << "the next advert is asked for";
}

// While a load is unanswered, LoadAd does nothing and logs nothing; after the answer it asks
// again. The mark is set after the first load was logged, so the single "Loading Ad" counted at
// the end belongs to the last call.
TEST_F(AdvertTest, ASecondLoadWaitsForTheAnswerToTheFirst) {
    StartApp();
    Run(0.5 + kFrame);  // initialised: the first load is on its way
    const size_t mark = engine().events().Mark();
    ads().LoadAd();
    EXPECT_EQ(Count("log", "Loading Ad: IntAndroid", mark), 0u);
    Run(1);
    ASSERT_EQ(Count("log", "Ad Loaded: IntAndroid", mark), 1u);
    ads().LoadAd();
    EXPECT_EQ(Count("log", "Loading Ad: IntAndroid", mark), 1u);
}

// One failing step of the service and the log lines it must lead to. showLog is the line that
// directly follows "Showing Ad".
struct FailureCase {
    const char* name;
    AdvertScript script;
    std::vector<std::string> logsAtStart;  // in the first 10 s, in order
    std::string showLog;                   // when a finished game is left with an advert due
};

// AppFixture is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AdvertFailureTest : public AdvertTest, public ::testing::WithParamInterface<FailureCase> {};

// The texts of the "log" events from the given mark on, in the order they were recorded, so that
// whole sequences can be compared.
std::vector<std::string> Logs(Engine& engine, size_t since) {
    std::vector<std::string> out;
    for (const LoggedEvent& e : engine.events().Since(since, "log")) out.push_back(e.text);
    return out;
}

TEST_P(AdvertFailureTest, IsLoggedAndAbsorbed) {
    const FailureCase& c = GetParam();
    StartApp("", std::make_unique<ScriptedAdvertService>(c.script));
    Run(10);
    EXPECT_EQ(Logs(engine(), 0), c.logsAtStart) << "no retry on its own";
    // Counted from the start of the app: ten seconds after a failed initialisation there has still
    // been just one attempt.
    EXPECT_EQ(Count("ad", "init " + session().settings().gameId), 1u);

    engine().LoadScene("MiniGame9");
    Run(1);
    const size_t mark = engine().events().Mark();
    LeaveWithAnAdvertDue();
    Run(5);
    const std::vector<std::string> logs = Logs(engine(), mark);
    // Three lines are needed before they are indexed below. There may be more, since the answer to
    // the new load can be logged within the same 5 s.
    ASSERT_GE(logs.size(), 3u);
    EXPECT_EQ(logs[0], "Showing Ad: IntAndroid");
    EXPECT_EQ(logs[1], c.showLog);
    EXPECT_EQ(logs[2], "Loading Ad: IntAndroid") << "a failed show asks for the next advert";
    EXPECT_FALSE(gm().isShowAds);
    // The child is not left on the finished game: on to the menu as if the advert was watched.
    EXPECT_EQ(sceneName(), "Menu");
    EXPECT_EQ(Count("scene", "Menu", mark), 1u);
}

// Each case fails one step and leaves the others at their defaults, so the error on showing tells
// how far the service got: not initialised, nothing loaded, or loaded but not shown. A failed
// initialisation logs no "Loading Ad" at the start, because the first load waits for
// initialisation to succeed.
INSTANTIATE_TEST_SUITE_P(
    Steps, AdvertFailureTest,
    ::testing::Values(
        FailureCase{"Initialisation",
                    {.failInitialize = true},
                    {"Ads initialization failed: INTERNAL_ERROR - scripted initialisation failure"},
                    "Error showing Ad Unit IntAndroid: NOT_INITIALIZED - the service is not initialised"},
        FailureCase{"Load",
                    {.failLoad = true},
                    {"Ads initialization complete.", "Loading Ad: IntAndroid",
                     "Error loading Ad Unit: IntAndroid - NO_FILL - scripted: no advert to fill the unit"},
                    "Error showing Ad Unit IntAndroid: NOT_READY - no advert of this unit is loaded"},
        FailureCase{
            "Show",
            {.failShow = true},
            {"Ads initialization complete.", "Loading Ad: IntAndroid", "Ad Loaded: IntAndroid"},
            "Error showing Ad Unit IntAndroid: PLAYER_ERROR - scripted: the card could not be shown"}),
    [](const auto& info) { return std::string(info.param.name); });

// The window and the web page link no advertising network: their service says so at once, and
// a finished game left with an advert due goes straight on to the menu, with no card. The
// headless runner keeps the stand-in card, which its tests and traces meet.
TEST_F(AdvertTest, WithoutAnAdvertisingNetworkAFinishedGameGoesStraightOnToTheMenu) {
    _ads = "none";
    StartApp("MiniGame9");
    Run(2);
    EXPECT_EQ(
        Count("log",
              "Ads initialization failed: NOT_INITIALIZED - no advertising network is linked to this build"),
        1u);
    const size_t mark = engine().events().Mark();
    LeaveWithAnAdvertDue();
    Run(2);
    EXPECT_EQ(sceneName(), "Menu");
    EXPECT_FALSE(card().isOpen());
    EXPECT_TRUE(engine().events().Since(mark, "ad").empty()) << "no card was shown";
}

TEST_F(AdvertTest, ASkippedAdvertReturnsToTheMenuLikeAWatchedOne) {
    StartApp("MiniGame9",
             std::make_unique<ScriptedAdvertService>(AdvertScript{.completion = AdvertCompletion::Skipped}));
    Run(2);
    const size_t mark = engine().events().Mark();
    LeaveWithAnAdvertDue();
    // Nothing has been run since the card opened, so the limit covers the whole 3 s before the
    // close button, with a little to spare.
    ASSERT_TRUE(RunUntil([&] { return card().closeOffered(); }, 3.1));
    PressClose();
    EXPECT_EQ(Count("ad", "complete IntAndroid SKIPPED", mark), 1u);
    EXPECT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 0.1));
    EXPECT_EQ(Count("log", "Loading Ad: IntAndroid", mark), 1u);
}

}  // namespace
}  // namespace farm
