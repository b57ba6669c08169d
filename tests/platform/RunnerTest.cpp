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

}  // namespace
}  // namespace farm
