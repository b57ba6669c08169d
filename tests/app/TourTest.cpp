// The tour through the real binary: every game is won whatever the frame rate, with a
// tablet-asleep frame in the middle of each game, and whatever the advert service does.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "RunFarm.h"

namespace farm {
namespace {

using testing::RunFarm;

bool EveryGameWon(const std::string& output) {
    return output.find("FAILED") == std::string::npos && output.find("tour: ") != std::string::npos;
}

class TourAtFrameRate : public ::testing::TestWithParam<int> {};

TEST_P(TourAtFrameRate, WinsEveryGameWithALongFrameInTheMiddleOfEach) {
    const auto run = RunFarm("--headless --tour --seed 5 --stall 10 --fps " + std::to_string(GetParam()));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(EveryGameWon(run.output)) << run.output;
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TourAtFrameRate, ::testing::Values(30, 60, 144),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

// What became of each scene of a tour: "won MiniGame9" -> its seconds.
std::map<std::string, double> SceneTimes(const std::string& output) {
    std::map<std::string, double> times;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        char outcome[16], scene[64];
        double seconds = 0;
        if (std::sscanf(line.c_str(), "%15s %63s %*s %lf s", outcome, scene, &seconds) == 3 &&
            line.rfind("tour:", 0) != 0)
            times[std::string(outcome) + " " + scene] = seconds;
    }
    return times;
}

// A palm resting on the tablet all along, come down before any other finger and so holding
// the lowest touch id, must not stop or slow any game: a game that reads the palm instead of
// the finger that plays may still be won by luck, but much later.
TEST(TourTest, EveryGameIsWonAsFastWithAPalmRestingOnTheScreen) {
    const auto bare = RunFarm("--headless --tour --seed 3");
    const auto palm = RunFarm("--headless --tour --resting-finger --seed 3");
    EXPECT_EQ(palm.status, 0) << palm.output;
    EXPECT_TRUE(EveryGameWon(palm.output)) << palm.output;
    const auto expected = SceneTimes(bare.output), seen = SceneTimes(palm.output);
    ASSERT_FALSE(expected.empty()) << bare.output;
    for (const auto& [scene, seconds] : expected) {
        ASSERT_TRUE(seen.count(scene)) << scene << "\n" << palm.output;
        EXPECT_LE(seen.at(scene), seconds * 1.25 + 2) << scene << " with the palm\n" << palm.output;
    }
}

class TourWithAdverts : public ::testing::TestWithParam<const char*> {};

// Two laps take the tour past the 180 s advert timer, so one finished game meets the advert.
TEST_P(TourWithAdverts, EveryAdvertFailureStillLeadsOnToTheMenu) {
    const std::string ads = GetParam();
    const auto run = RunFarm("--headless --tour --laps 2 --seed 1 --trace --ads " + ads);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(EveryGameWon(run.output)) << run.output;
    EXPECT_NE(run.output.find("log Showing Ad: IntAndroid"), std::string::npos) << "the advert came due";
    const bool failing = ads != "local";
    EXPECT_EQ(run.output.find("(its advert failed; on to the menu all the same)") != std::string::npos,
              failing);
    EXPECT_EQ(run.output.find("ad complete IntAndroid") != std::string::npos, !failing);
    // Both laps play every game: a failed advert does not cost the next game its turn.
    std::map<std::string, int> wins;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("won ", 0) == 0) ++wins[line.substr(4, line.find(' ', 4) - 4)];
    ASSERT_FALSE(wins.empty());
    for (const auto& [game, count] : wins) EXPECT_EQ(count, 2) << game;
}

INSTANTIATE_TEST_SUITE_P(Services, TourWithAdverts,
                         ::testing::Values("local", "fail-init", "fail-load", "fail-show"),
                         [](const auto& info) {
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

}  // namespace
}  // namespace farm
