// The grown-ups' play-time limit, in simulated time with a limit of a few seconds (the hidden
// setting play_limit_seconds): the clock runs only while a game is on the screen, the game
// being played finishes its round, and the next menu is the sleeping farm, which takes no
// touch but the padlock's until a grown-up opens the gate.
#include <filesystem>
#include <fstream>

#include "BotPilot.h"
#include "GrownUpsFixture.h"
#include "SleepingFarm.h"
#include "TempPath.h"

namespace farm {
namespace {

using testing::GrownUpsFixture;

class SleepingFarmTest : public GrownUpsFixture {
protected:
    void StartWithALimitOf(double seconds, const std::string& scene = {}) {
        _folder = testing::TempPath("limit");
        std::filesystem::create_directories(_folder);
        _settingsFile = (_folder / "settings").string();
        std::ofstream(_settingsFile) << "play_limit_seconds = " << seconds << "\n";
        StartApp(scene);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }
    SleepingFarm* farm() {
        auto farms = engine().FindAll<SleepingFarm>();
        return farms.empty() ? nullptr : farms.front();
    }
    Animator& rabbit() { return *Named("MenuRabbit")->GetComponent<Animator>(); }

    std::filesystem::path _folder;
};

TEST_F(SleepingFarmTest, TheGameFinishesItsRoundThenTheFarmSleepsUntilAGrownUpOpensTheGate) {
    StartWithALimitOf(6);
    BotPilot pilot({"MiniGame9"}, true);
    auto play = [&](const std::function<bool()>& until, double limit) {
        return RunUntil(
            [&] {
                pilot.Act(engine());
                return until();
            },
            limit);
    };
    // The title and the menu do not count.
    Run(20);
    EXPECT_EQ(gm().playedSeconds(), 0);
    ASSERT_TRUE(play([&] { return sceneName() == "MiniGame9"; }, 20));
    const size_t inGame = engine().events().Mark();
    ASSERT_TRUE(play([&] { return gm().playTimeUp(); }, 10));
    EXPECT_EQ(sceneName(), "MiniGame9") << "the round goes on";
    ASSERT_TRUE(play([&] { return sceneName() == "Menu"; }, 120)) << "the bot won, back to the menu";
    EXPECT_EQ(Count("sfx", "win", inGame), 1u) << "the round was finished, with its win";

    // The sleeping farm: the rabbit yawns and curls up, the screen dims.
    Run(0.5);
    ASSERT_NE(farm(), nullptr);
    EXPECT_TRUE(farm()->asleep());
    EXPECT_TRUE(Shown("SleepDim"));
    EXPECT_TRUE(rabbit().IsInState("RabbitMM_Yawn"));
    const size_t asleep = engine().events().Mark();
    Run(SleepingFarm::kYawnSeconds + 0.5);
    EXPECT_TRUE(rabbit().IsInState("RabbitMM_Sleep"));
    EXPECT_EQ(Count("sfx", "snore", asleep), 1u);
    EXPECT_TRUE(Shown("SleepZ"));

    // No touch starts anything: the menu's bot goes on pressing its game, a child the trees.
    ASSERT_FALSE(play([&] { return sceneName() != "Menu"; }, 20));
    TapWorld(Named("MangoTree")->position().xy() + Vec2{0, 2.5f});
    EXPECT_EQ(Count("skeleton", "MangoTree 0 animation", asleep), 0u);
    EXPECT_EQ(Count("anim", "GameManager CutIn", asleep), 0u);

    // The padlock still takes a grown-up's hold (once the child's finger has left the screen),
    // and the gate wakes the farm and the clock.
    if (Vec2 at; engine().input().FingerPosition(Finger::kBotTouch, at))
        engine().input().PushPointerUp(Finger::kBotTouch, at);
    Frame();
    OpenParentsCard();
    EXPECT_FALSE(farm()->asleep());
    EXPECT_FALSE(Shown("SleepDim"));
    EXPECT_TRUE(rabbit().IsInState("RabbitMM_Idle"));
    EXPECT_FALSE(gm().playTimeUp());
    EXPECT_EQ(gm().playedSeconds(), 0);
    TapUi("ParentsClose");
    EXPECT_TRUE(play([&] { return sceneName() == "MiniGame9"; }, 20)) << "awake, the games start again";
}

TEST_F(SleepingFarmTest, WithThePlayTimeUpAFinishedGameSkipsItsSecondStage) {
    StartWithALimitOf(3);
    BotPilot pilot({"MiniGame2"}, false);
    const size_t mark = engine().events().Mark();
    ASSERT_TRUE(RunUntil(
        [&] {
            pilot.Act(engine());
            return Count("scene", "Menu", mark) >= 2;  // the way in, and the way back
        },
        180));
    EXPECT_EQ(Count("scene", "MiniGame2-2", mark), 0u);
    EXPECT_EQ(Count("log", "SelectLevel MiniGame2-2: play time is up, to the menu instead", mark), 1u);
    Run(0.5);
    EXPECT_TRUE(farm() && farm()->asleep());
}

TEST_F(SleepingFarmTest, AGameWithNoEndIsLeftForTheSleepingFarmAWhileAfterTheTimeIsUp) {
    StartWithALimitOf(5, "MiniGame3-2");
    Run(5 + GameManager::kRoundGraceSeconds - 1);
    EXPECT_EQ(sceneName(), "MiniGame3-2") << "a round may take its time";
    Run(3);
    EXPECT_EQ(sceneName(), "Menu");
    Run(0.5);
    EXPECT_TRUE(farm() && farm()->asleep());
}

}  // namespace
}  // namespace farm
