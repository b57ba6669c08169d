// The hint follower over the whole build list, through the real binary: every game is won, or
// goes on (the games of quick reactions, the stages without a win), by a player who does only
// what the hints show. A game added to the build list meets it too.
#include <gtest/gtest.h>

#include "RunFarm.h"
#include "SceneCatalog.h"

namespace farm {
namespace {

using testing::RunFarm;

constexpr int kFirstGame = 2;  // after the title and the menu

bool Followed(const std::string& output, const std::string& scene) {
    for (const char* how : {"won ", "visited ", "went on in "})
        if (output.find(how + scene + " ") != std::string::npos) return true;
    return false;
}

TEST(FollowHintsTest, EveryGameOfTheBuildListIsFollowedToItsWinOrGoesOn) {
    const auto run = RunFarm("--headless --follow-hints --seed 2");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("FAILED"), std::string::npos) << run.output;
    const SceneList scenes = MakeSceneCatalog();
    for (int i = kFirstGame; i < scenes.size(); ++i)
        EXPECT_TRUE(Followed(run.output, scenes.at(i).name)) << scenes.at(i).name << "\n" << run.output;
}

TEST(FollowHintsTest, BesideTheBotsEachGameHasTheFollowersResultAndItsTimesTheBot) {
    const auto run = RunFarm("--headless --tour --follow-hints --seed 4");
    EXPECT_EQ(run.status, 0) << run.output;
    const size_t table = run.output.find("\ngame ");
    ASSERT_NE(table, std::string::npos) << run.output;
    const std::string rows = run.output.substr(table);
    // A game won by both is given as a multiple of the bot's time.
    EXPECT_NE(rows.find("MiniGame2 "), std::string::npos) << rows;
    EXPECT_NE(rows.find(" x bot"), std::string::npos) << rows;
    const SceneList scenes = MakeSceneCatalog();
    for (int i = kFirstGame; i < scenes.size(); ++i)
        EXPECT_NE(rows.find("\n" + scenes.at(i).name + " "), std::string::npos) << scenes.at(i).name << rows;
    EXPECT_NE(rows.find("games followed"), std::string::npos) << rows;
}

TEST(FollowHintsTest, OneGameAskedForIsPlayedWithItsLaterStages) {
    const auto run = RunFarm("--headless --follow-hints --scene MiniGame2");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("won MiniGame2 in"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("won MiniGame2-2 in"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("MiniGame3"), std::string::npos) << "nothing else" << run.output;
}

// Cow feeding asks for no quick reactions: its glove carries the rabbit under a cow that will
// still be there when the bale comes down, so a player copying it wins, whatever the cows do.
TEST(FollowHintsTest, CowFeedingIsWonByCopyingTheGloveAlone) {
    for (const char* seed : {"1", "2", "3"}) {
        const auto run = RunFarm(std::string("--headless --follow-hints --scene MiniGame7 --seed ") + seed);
        EXPECT_EQ(run.status, 0) << "seed " << seed << "\n" << run.output;
        EXPECT_NE(run.output.find("won MiniGame7 in"), std::string::npos) << "seed " << seed << "\n"
                                                                          << run.output;
    }
}

}  // namespace
}  // namespace farm
