// The runner's command line, through the real binary.
#include <gtest/gtest.h>

#include "RunFarm.h"

namespace farm {
namespace {

using testing::RunFarm;

TEST(RunnerTest, AnUnknownFlagPrintsTheUsageAndExitsTwo) {
    for (const char* bad : {"--bogus", "--headless --fps", "--headless --size 12", "--headless --seed -3"}) {
        const auto r = RunFarm(bad);
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_NE(r.output.find("usage:"), std::string::npos) << bad;
    }
}

TEST(RunnerTest, TenTracedSecondsStartAtTheTitle) {
    const auto r = RunFarm("--headless --seconds 10 --trace");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.rfind("[t=0.000] scene Title", 0), 0u) << r.output;
}

TEST(RunnerTest, ASceneNotInTheBuildListIsRefusedNamingTheScenes) {
    for (const char* args :
         {"--headless --scene Foo", "--headless --scene Foo --screenshot /tmp/x.png --at 1",
          "--headless --scene menu --seconds 1"}) {
        const auto r = RunFarm(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.output.find("the scenes are: Title Menu"), std::string::npos) << r.output;
    }
}

// From the title or the menu, the bots choose a game, play it, and stop back in the menu.
TEST(RunnerTest, AutoplayFromTheTitlePlaysAGameAndComesBackToTheMenu) {
    for (const char* args : {"--headless --autoplay --trace", "--headless --autoplay --scene Menu --trace"}) {
        const auto r = RunFarm(args);
        EXPECT_EQ(r.status, 0) << r.output;
        const size_t game = r.output.find("scene MiniGame");
        ASSERT_NE(game, std::string::npos) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("scene Menu", game), std::string::npos) << args;
    }
}

}  // namespace
}  // namespace farm
