/*
 * Lets a bot play the fruit picking on five seeds with the invariants checked along the way, then
 * reads from the scene and the trace that it won without a mistake.
 */
#include <gtest/gtest.h>

#include "PickingBot.h"
#include "PickingFixture.h"
#include "PickingInvariants.h"

namespace farm {
namespace {

using PickingBotTest = testing::PickingFixture;

TEST_F(PickingBotTest, ThePickingBotWinsByDraggingFruitsWithoutAWrongPick) {
    for (uint64_t seed : {1, 2, 5, 9, 23}) {
        OpenPicking(seed);
        auto bot = MakePickingBot();
        EXPECT_EQ(PlayChecked(*bot, 60, CheckPickingInvariants), "") << "seed " << seed;
        EXPECT_EQ(engine().activeScene().name(), "Menu") << "seed " << seed << ": won and back to the menu";
        // Two rounds of three orders, with one chime for each.
        EXPECT_EQ(events().Count("sfx", "chime"), 6u) << "seed " << seed;
        EXPECT_FALSE(events().Contains("sfx", "hmhm")) << "seed " << seed;
    }
}

}  // namespace
}  // namespace farm
