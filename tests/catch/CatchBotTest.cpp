#include <gtest/gtest.h>

#include "CatchFixture.h"
#include "CatchTheFruitBot.h"

namespace farm {
namespace {

class CatchBotTest : public testing::CatchFixture {};

TEST_F(CatchBotTest, TheBotWinsThroughTheFingerAloneDodgingDurians) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        OpenGame(seed, false);
        std::unique_ptr<Bot> bot = MakeCatchTheFruitBot();
        const double limit = engine().time() + 240;
        while (!events().Contains("log", "akhir") && engine().time() < limit) {
            bot->Act(engine());
            Frames(1);
        }
        EXPECT_TRUE(events().Contains("log", "akhir")) << "seed " << seed << ": " << bot->Trouble();
        EXPECT_EQ(bot->Trouble(), "");
        EXPECT_EQ(Hits(), 0u) << "seed " << seed << ": the bot ran under a durian";
        EXPECT_GE(Catches(), 20u);
    }
}

}  // namespace
}  // namespace farm
