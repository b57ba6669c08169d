// The monkey: a long random session over every scene holds, and the checks it makes after
// every frame do see a broken promise.
#include <gtest/gtest.h>

#include <cmath>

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
