// The monkey: a long random session over every scene holds, and the checks it makes after
// every frame do see a broken promise.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "AppFixture.h"
#include "Monkey.h"
#include "RunFarm.h"

namespace farm {
namespace {

TEST(MonkeyTest, ARandomSessionOverEverySceneKeepsEveryPromise) {
    const auto run = testing::RunFarm("--headless --monkey 120 --seed 7");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("every invariant held"), std::string::npos) << run.output;
}

// The monkey plays at the display rate asked for: on a slow phone's 20 fps its fingers move
// every third tick, on a 144 Hz tablet between ticks, and some faults are found only there.
TEST(MonkeyTest, PlaysAtTheFrameRateAskedFor) {
    for (const int fps : {20, 60, 144}) {
        const auto run = testing::RunFarm("--headless --monkey 20 --seed 3 --fps " + std::to_string(fps));
        ASSERT_EQ(run.status, 0) << run.output;
        double seconds = 0;
        long frames = 0;
        ASSERT_EQ(std::sscanf(run.output.c_str(), "monkey: %*d scenes, %lf s simulated in %ld frames",
                              &seconds, &frames),
                  2)
            << run.output;
        // A few frames are a slept tablet's, which play four ticks.
        EXPECT_NEAR(frames / seconds, fps, fps * 0.15) << run.output;
    }
}

class MonkeyChecks : public testing::AppFixture {};

TEST_F(MonkeyChecks, SeeABrokenPromise) {
    StartApp("Menu");
    EXPECT_EQ(CheckCommonInvariants(engine()), "");

    Object& lost = engine().CreateObject("lost");
    lost.localPosition = {std::nanf(""), 0, 0};
    EXPECT_EQ(CheckCommonInvariants(engine()), "a position is not finite");
    engine().Destroy(lost);
    Frame();

    Object& second = engine().CreateObject("second app manager");
    second.AddComponent<GameManager>().enabled = false;  // it would remove itself in its next frame
    EXPECT_EQ(CheckCommonInvariants(engine()), "there must be exactly one app manager");
}

}  // namespace
}  // namespace farm
