// States a child must never be stuck in, through the real app and the real input path: a palm
// resting on the tablet, a second tap during a transition, the back key while a finished stage
// waits to open the next, and adverts that fail, never answer, or wait behind the back key.
#include "AdvertCard.h"
#include "AppFixture.h"
#include "HoldButton.h"
#include "InterstitialAds.h"

namespace farm {
namespace {

using testing::AppFixture;

class StuckStatesTest : public AppFixture {
protected:
    // The scene's own bot, from the build list, as the tour plays it.
    std::unique_ptr<Bot> BotOf(const std::string& scene) {
        const SceneList& list = engine().sceneList();
        return list.at(list.IndexOf(scene)).makeBot();
    }
    void PlayFor(Bot& bot, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            bot.Act(engine());
            Frame();
        }
    }
    Vec2 TopMiddle() const { return {_screenWidth / 2.0f, 4}; }
};

TEST_F(StuckStatesTest, APalmRestingOnTheSkyDoesNotStopTheTaps) {
    StartApp("MiniGame9");
    Finger palm(7);
    palm.DownOnScreen(engine(), TopMiddle());
    Frame();
    const size_t mark = engine().events().Mark();
    std::unique_ptr<Bot> bot = BotOf("MiniGame9");
    PlayFor(*bot, 12);
    EXPECT_GE(Count("sfx", "bonk", mark), 3u) << "the other finger's taps whack the bunnies";
    EXPECT_TRUE(engine().input().AnyHeld()) << "the palm is still down";
}

TEST_F(StuckStatesTest, AGameButtonTappedAgainDuringTheCutInOpensOneGame) {
    StartApp("Menu");
    Run(1.5);
    const size_t mark = engine().events().Mark();
    TapUi("Play MiniGame9");
    Run(0.3);
    TapUi("Play CatchTheFruit");
    Run(3);
    EXPECT_EQ(sceneName(), "MiniGame9");
    EXPECT_EQ(Count("scene", "MiniGame9", mark), 1u);
    EXPECT_EQ(Count("scene", "CatchTheFruit", mark), 0u);
}

TEST_F(StuckStatesTest, BackDuringAStagesWinWaitStaysInTheMenu) {
    StartApp("MiniGame2");
    std::unique_ptr<Bot> bot = BotOf("MiniGame2");
    size_t mark = engine().events().Mark();
    for (double t = 0; t < 120 && Count("anim", "Rabbit Rabbit_Win", mark) == 0; t += kFrame) {
        bot->Act(engine());
        Frame();
    }
    ASSERT_EQ(Count("anim", "Rabbit Rabbit_Win", mark), 1u) << "the bot won the first stage";
    Run(0.5);  // inside the 2 s before the next stage opens
    mark = engine().events().Mark();
    PressBack();
    Run(5);
    EXPECT_EQ(sceneName(), "Menu");
    EXPECT_EQ(Count("scene", "Menu", mark), 1u);
    EXPECT_EQ(Count("scene", "MiniGame2-2", mark), 0u) << "the child chose to leave";
}

// An advert service that takes every request and never answers the show.
class SilentAdverts : public AdvertService {
public:
    void Initialize(const std::string&, bool, AdvertInitListener& listener) override {
        listener.OnInitializationComplete();
    }
    void Load(const std::string& unit, AdvertLoadListener& listener) override { listener.OnAdLoaded(unit); }
    void Show(const std::string&, AdvertShowListener&) override { ++shows; }
    int shows = 0;
};

TEST_F(StuckStatesTest, AShowTheServiceNeverAnswersCountsAsWatchedAfterItsTimeLimit) {
    StartApp("MiniGame9", std::make_unique<SilentAdverts>());
    Run(1);
    const size_t mark = engine().events().Mark();
    gm().isShowAds = true;
    gm().BackToSelectMenu();
    Run(InterstitialAds::kShowTimeoutSeconds - 1);
    EXPECT_EQ(sceneName(), "MiniGame9") << "an advert may take its time";
    PressBack();
    EXPECT_EQ(sceneName(), "MiniGame9") << "the back key belongs to the advert";
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 1.5));
    EXPECT_EQ(Count("log", "Ad show timed out: IntAndroid", mark), 1u);
    EXPECT_EQ(Count("scene", "Menu", mark), 1u);
}

TEST_F(StuckStatesTest, TheBackKeyClosesTheCardOnceItMayBeClosed) {
    StartApp("MiniGame9");
    Run(2);  // initialised and loaded
    const size_t mark = engine().events().Mark();
    gm().isShowAds = true;
    gm().BackToSelectMenu();
    AdvertCard& card = *engine().FindAll<AdvertCard>().front();
    ASSERT_TRUE(card.isOpen());
    Run(1);
    PressBack();
    EXPECT_TRUE(card.isOpen()) << "not before its close button shows";
    ASSERT_TRUE(RunUntil([&] { return card.closeOffered(); }, AdvertCard::kCloseAfterSeconds));
    PressBack();
    EXPECT_FALSE(card.isOpen());
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 0.2));
    EXPECT_EQ(
        Count("ad", "complete IntAndroid SKIPPED", mark) + Count("ad", "complete IntAndroid COMPLETED", mark),
        1u);
    EXPECT_EQ(Count("scene", "Menu", mark), 1u) << "closed by the back key, the menu comes once";
}

// The home button: in the same corner of every game (and of none of the title and the menu),
// answering the press at once, leaving only after a second's hold, its ring emptying when let
// go early.
TEST_F(StuckStatesTest, EveryGameHasTheHomeButtonAndOnlyAHoldLeaves) {
    StartApp();
    const SceneList& list = engine().sceneList();
    for (int index = 0; index < list.size(); ++index) {
        const std::string scene = list.at(index).name;
        SCOPED_TRACE(scene);
        engine().LoadScene(scene);
        Run(1.5);
        ASSERT_EQ(sceneName(), scene);
        Object* home = gm().homeButton.get();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->activeInHierarchy(), index >= 2);
        if (index < 2) continue;
        home = home->Find("HomeSlot/HomeButton");
        ASSERT_NE(home, nullptr);

        const Vec2 at = *UiCanvas::ScreenPointOf(*home);
        EXPECT_LT(at.x, _screenWidth * 0.15f);
        EXPECT_LT(at.y, _screenHeight * 0.25f) << "top left";
        size_t mark = engine().events().Mark();
        _finger.DownOnScreen(engine(), at);
        Frame();
        _finger.Up(engine());
        Run(1.5);
        EXPECT_EQ(Count("sfx", "pop", mark), 1u) << "the press is answered";
        EXPECT_EQ(sceneName(), scene) << "a tap does not leave";

        _finger.DownOnScreen(engine(), at);
        Run(0.6);
        const HoldButton& hold = *home->GetComponent<HoldButton>();
        EXPECT_NEAR(hold.progress(), 0.6f, 0.05f);
        _finger.Up(engine());
        Run(0.3);
        EXPECT_EQ(hold.progress(), 0) << "let go early, the ring empties";
        EXPECT_EQ(sceneName(), scene);

        mark = engine().events().Mark();
        _finger.DownOnScreen(engine(), at);
        Run(1.1);
        _finger.Up(engine());
        EXPECT_EQ(Count("sfx", "whoosh", mark), 1u);
        ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 1.5));
    }
}

// A window made taller than wide shows the turning phone over everything and takes every
// touch; wider again, the game is back as it was.
TEST_F(StuckStatesTest, AnUprightWindowShowsTheTurningPhoneAndTakesTheTouches) {
    StartApp("MiniGame9");
    Run(1);
    Object& turn = *gm().turnPicture;
    EXPECT_FALSE(turn.activeInHierarchy());
    engine().SetScreenSize(600, 900);
    Frame();
    EXPECT_TRUE(turn.activeInHierarchy());
    EXPECT_EQ(UiCanvas::Raycast(engine(), {300, 450}), turn.Find("Sky")) << "a tap lands on the picture";
    engine().SetScreenSize(1280, 720);
    Frame();
    EXPECT_FALSE(turn.activeInHierarchy());
    EXPECT_EQ(sceneName(), "MiniGame9");
}

}  // namespace
}  // namespace farm
