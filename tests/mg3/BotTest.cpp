/*
 * Lets the bots play whole scenes while the scene's rules are checked after every frame. Play
 * returns the first broken rule, or else the bot's own trouble, so an empty string means that
 * nothing went wrong. It does not tell whether the game was won, so the tests also look at the
 * open scene and the logged events.
 */
#include <gtest/gtest.h>

#include "MG3Bot.h"
#include "MG3Invariants.h"
#include "MG3S2Bot.h"
#include "MG7S2Bot.h"
#include "PickingFixture.h"

namespace farm {
namespace {

class BotTest : public testing::PickingFixture {
protected:
    // Lets the bot play for `seconds`, checking the scene's promises after every frame.
    std::string Play(Bot& bot, double seconds) {
        const double until = engine().time() + seconds;
        // Reaching the menu ends the play early; running out of time is not reported as a failure.
        while (engine().time() < until && engine().activeScene().name() != "Menu") {
            bot.Act(engine());
            Frames(1);
            if (std::string broken = CheckMG3Invariants(engine()); !broken.empty()) return broken;
            if (std::string broken = CheckMG3GaugeInvariants(engine()); !broken.empty()) return broken;
        }
        return bot.Trouble();
    }
};

TEST_F(BotTest, ThePickingBotWinsByDraggingFruitsWithoutAWrongPick) {
    for (uint64_t seed : {1, 2, 5, 9, 23}) {
        OpenPicking(seed);
        auto bot = MakeMG3Bot();
        EXPECT_EQ(Play(*bot, 60), "") << "seed " << seed;
        EXPECT_EQ(engine().activeScene().name(), "Menu") << "seed " << seed << ": won and back to the menu";
        EXPECT_EQ(events().Count("sfx", "chime"), 6u) << "seed " << seed;
        EXPECT_FALSE(events().Contains("sfx", "hmhm")) << "seed " << seed;
    }
}

TEST_F(BotTest, TheFruitGaugeBotTapsInsideTheBandAndTheCowBotAnywhere) {
    Open("MiniGame3-2");
    auto fruitBot = MakeMG3S2Bot();
    EXPECT_EQ(Play(*fruitBot, 20), "");
    EXPECT_GE(events().Count("log", "Nice"), 2u);
    EXPECT_EQ(events().Count("log", "Nope"), 0u);
    // This scene never ends by itself, so the bot plays its full 20 seconds.
    EXPECT_EQ(engine().activeScene().name(), "MiniGame3-2") << "no way out of its own";

    Open("MiniGame7-2");
    auto cowBot = MakeMG7S2Bot();
    // Limits the counts below to the cow's scene.
    const size_t mark = events().Mark();
    EXPECT_EQ(Play(*cowBot, 20), "");
    EXPECT_GE(events().Count("sfx", "mg3_moo", mark), 4u);
    EXPECT_EQ(events().Since(mark, "log").size(), events().Count("sfx", "mg3_moo", mark))
        << "one value per tap";
}

}  // namespace
}  // namespace farm
