// The bots playing the real app: the tour of every game, an autoplayed whack-a-rabbit in the
// trace, and a long afternoon in which the advert comes at the first game left after 180 s.
#include "AppFixture.h"
#include "BotPilot.h"
#include "RunFarm.h"

namespace farm {
namespace {

using testing::AppFixture;
using testing::RunFarm;

size_t Find(const std::string& text, const std::string& what, size_t from = 0) {
    return text.find(what, from);
}

TEST(PlayThroughTest, TheTourWinsEveryGameAndSucceeds) {
    const testing::FarmRun run = RunFarm("--headless --tour --seed 1");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(Find(run.output, "won MiniGame9 in "), std::string::npos) << run.output;
    EXPECT_EQ(Find(run.output, "FAILED"), std::string::npos) << run.output;
    const size_t tour = Find(run.output, "tour: ");
    ASSERT_NE(tour, std::string::npos) << run.output;
    int won = -1, played = -2;
    ASSERT_EQ(std::sscanf(run.output.c_str() + tour, "tour: %d/%d games won", &won, &played), 2);
    EXPECT_EQ(won, played);
}

TEST(PlayThroughTest, AnAutoplayedWhackARabbitShowsTheWhacksTheWinAndTheMenu) {
    const testing::FarmRun run = RunFarm("--headless --scene MiniGame9 --autoplay --trace");
    EXPECT_EQ(run.status, 0);
    const size_t whack = Find(run.output, "sfx bonk"), win = Find(run.output, "sfx win");
    ASSERT_NE(whack, std::string::npos) << run.output;
    ASSERT_NE(win, std::string::npos) << run.output;
    EXPECT_LT(whack, win);
    EXPECT_NE(Find(run.output, "scene Menu", win), std::string::npos) << run.output;
}

class AfternoonTest : public AppFixture {};

TEST_F(AfternoonTest, TheAdvertComesOnTheFirstExitAfterItsIntervalAndTheMenuOnlyAfterIt) {
    StartApp();
    BotPilot pilot({"MiniGame9"}, true);
    // The first game is won well inside the interval: straight back to the menu.
    ASSERT_TRUE(RunUntil(
        [&] {
            pilot.Act(engine());
            return Count("sfx", "win") == 1 && sceneName() == "Menu";
        },
        120));
    EXPECT_EQ(Count("ad", "show IntAndroid"), 0u);

    // A long look at the menu, past the interval, then the second game.
    Run(185 - engine().time());
    ASSERT_TRUE(gm().isShowAds);
    const size_t mark = engine().events().Mark();
    ASSERT_TRUE(RunUntil(
        [&] {
            pilot.Act(engine());
            return Count("sfx", "win", mark) == 1 && sceneName() == "Menu";
        },
        180));
    const double shown = TimeOf("ad", "show IntAndroid", mark),
                 completed = TimeOf("ad", "complete IntAndroid COMPLETED", mark);
    ASSERT_GT(shown, 0) << "the advert comes at the second exit";
    ASSERT_GT(completed, shown);
    EXPECT_GE(TimeOf("scene", "Menu", mark), completed) << "the menu only after the advert";
    EXPECT_GE(completed - shown, 3.0) << "the close button comes after 3 s";
    EXPECT_EQ(Count("anim", "GameManager CutIn", mark), 1u) << "only the way into the game";
}

}  // namespace
}  // namespace farm
