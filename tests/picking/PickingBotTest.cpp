#include <gtest/gtest.h>

#include "PickingBot.h"
#include "PickingFixture.h"
#include "PickingInvariants.h"

namespace farm {
namespace {

class PickingBotTest : public testing::PickingFixture {
protected:
    // Lets the bot play for `seconds`, checking the scene's promises after every frame.
    std::string Play(Bot& bot, double seconds) {
        const double until = engine().time() + seconds;
        while (engine().time() < until && engine().activeScene().name() != "Menu") {
            bot.Act(engine());
            Frames(1);
            if (std::string broken = CheckPickingInvariants(engine()); !broken.empty()) return broken;
        }
        return bot.Trouble();
    }
};

TEST_F(PickingBotTest, ThePickingBotWinsByDraggingFruitsWithoutAWrongPick) {
    for (uint64_t seed : {1, 2, 5, 9, 23}) {
        OpenPicking(seed);
        auto bot = MakePickingBot();
        EXPECT_EQ(Play(*bot, 60), "") << "seed " << seed;
        EXPECT_EQ(engine().activeScene().name(), "Menu") << "seed " << seed << ": won and back to the menu";
        EXPECT_EQ(events().Count("sfx", "chime"), 6u) << "seed " << seed;
        EXPECT_FALSE(events().Contains("sfx", "hmhm")) << "seed " << seed;
    }
}

}  // namespace
}  // namespace farm
