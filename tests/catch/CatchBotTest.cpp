/*
 * Shows the catch bot winning in two settings. First it is driven by hand in the fixture, one act
 * and then one frame, over six seeds; then it plays inside a whole headless tour, whose report
 * goes to a temporary file and is read back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "AppSession.h"
#include "CatchBot.h"
#include "CatchFixture.h"
#include "TourRunner.h"

namespace farm {
namespace {

class CatchBotTest : public testing::CatchFixture {};

TEST_F(CatchBotTest, TheBotWinsThroughTheFingerAloneDodgingDurians) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        // The sky is not quiet here: the dropper has to keep sending fruit for the bot to catch.
        OpenGame(seed, false);
        std::unique_ptr<Bot> bot = MakeCatchBot();
        const double limit = engine().time() + 240;
        while (!events().Contains("log", "akhir") && engine().time() < limit) {
            bot->Act(engine());
            Frames(1);
        }
        EXPECT_TRUE(events().Contains("log", "akhir")) << "seed " << seed << ": " << bot->Trouble();
        EXPECT_EQ(bot->Trouble(), "");
        EXPECT_EQ(Hits(), 0u) << "seed " << seed << ": the bot ran under a durian";
        // A catch is worth 5, so 100 points take at least twenty.
        EXPECT_GE(Catches(), 20u);
    }
}

// The whole way a child goes: title, menu, the game to its win and back, with its more than a
// minute of play.
TEST(CatchTourTest, TheTourWinsTheCatchGame) {
    RunnerOptions options;
    options.headless = options.tour = true;
    AppSession session(options);
    std::FILE* out = std::tmpfile();
    ASSERT_TRUE(out);
    TourRunner(session, out).Run();
    std::rewind(out);
    std::string report;
    for (int c; (c = std::fgetc(out)) != EOF;) report += static_cast<char>(c);
    std::fclose(out);
    EXPECT_NE(report.find("won CatchTheFruit in"), std::string::npos) << report;
}

}  // namespace
}  // namespace farm
