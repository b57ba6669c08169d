/*
 * Lets each gauge's bot play its own scene under the gauge invariants, then judges its taps by the
 * events they left behind.
 */
#include <gtest/gtest.h>

#include "CowGaugeBot.h"
#include "FruitGaugeBot.h"
#include "GaugesInvariants.h"
#include "SceneFixture.h"

namespace farm {
namespace {

using GaugeBotTest = testing::SceneFixture;

TEST_F(GaugeBotTest, TheFruitGaugeBotTapsInsideTheBandAndTheCowBotAnywhere) {
    Open("MiniGame3-2");
    auto fruitBot = MakeFruitGaugeBot();
    EXPECT_EQ(PlayChecked(*fruitBot, 20, CheckGaugesInvariants), "");
    // Without this minimum a bot that never taps would pass, since it logs no "Nope" either.
    EXPECT_GE(events().Count("log", "Nice"), 2u);
    EXPECT_EQ(events().Count("log", "Nope"), 0u);
    EXPECT_EQ(engine().activeScene().name(), "MiniGame3-2") << "no way out of its own";

    Open("MiniGame7-2");
    auto cowBot = MakeCowGaugeBot();
    // Counting from here keeps the fruit gauge's "Nice" lines out of the log total compared with
    // the moos.
    const size_t mark = events().Mark();
    EXPECT_EQ(PlayChecked(*cowBot, 20, CheckGaugesInvariants), "");
    EXPECT_GE(events().Count("sfx", "mg3_moo", mark), 4u);
    EXPECT_EQ(events().Since(mark, "log").size(), events().Count("sfx", "mg3_moo", mark))
        << "one value per tap";
}

}  // namespace
}  // namespace farm
