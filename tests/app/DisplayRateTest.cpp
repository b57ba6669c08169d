// The same game on every display: the bots and the hint follower win the same games, at the same
// game times, whether the display shows 1 frame a second or 1000, and a gauge fills as fast
// per second on a 30 Hz phone as on a 144 Hz tablet.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AppSession.h"
#include "RunFarm.h"
#include "Slider.h"

namespace farm {
namespace {

using testing::RunFarm;

constexpr int kRates[] = {1, 5, 10, 20, 30, 60, 120, 144, 165, 240, 500, 1000};

// Every line but the closing one, whose wall time differs run to run.
std::vector<std::string> Played(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("tour: ", 0) != 0) lines.push_back(line);
    return lines;
}

class TourAtDisplayRate : public ::testing::TestWithParam<const char*> {};

TEST_P(TourAtDisplayRate, WinsTheSameGamesAtTheSameGameTimesAtEveryRate) {
    const std::string args = std::string("--headless --tour --seed 2 ") + GetParam();
    const auto atSixty = RunFarm(args + " --fps 60");
    ASSERT_EQ(atSixty.status, 0) << atSixty.output;
    const std::vector<std::string> expected = Played(atSixty.output);
    ASSERT_GT(expected.size(), 16u) << atSixty.output;
    for (const int fps : kRates) {
        const auto run = RunFarm(args + " --fps " + std::to_string(fps));
        EXPECT_EQ(run.status, 0) << fps << " fps:\n" << run.output;
        EXPECT_EQ(run.output.find("FAILED"), std::string::npos) << fps << " fps:\n" << run.output;
        EXPECT_EQ(Played(run.output), expected) << fps << " fps";
    }
}

INSTANTIATE_TEST_SUITE_P(Players, TourAtDisplayRate, ::testing::Values("--trace", "--follow-hints"),
                         [](const auto& info) {
                             return std::string(info.param) == "--trace" ? "Bots" : "HintFollower";
                         });

// A timing gauge steps once a tick: in a second of the display it moves the same at any rate.
TEST(GaugeAtDisplayRate, FillsAsFastPerSecondAt30And60And144Hz) {
    for (const char* scene : {"MiniGame3-2", "MiniGame7-2"}) {
        std::vector<float> perSecond;
        for (const int fps : {30, 60, 144}) {
            RunnerOptions options;
            options.headless = true;
            options.fps = fps;
            AppSession session(options);
            session.Start(scene);
            session.PlayFor(1);  // the stage is open and its gauge running
            ASSERT_EQ(session.engine().activeScene().name(), scene);
            const std::vector<Slider*> gauges = session.engine().FindAll<Slider>();
            ASSERT_EQ(gauges.size(), 1u) << scene;
            Slider& gauge = *gauges.front();
            gauge.SetValue(0);
            for (int frame = 0; frame < fps / 2; ++frame) session.DisplayFrame();
            perSecond.push_back(gauge.value() * 2);
        }
        EXPECT_GT(perSecond[1], 0) << scene;
        // Half a second at 144 Hz ends within a frame of a tick's boundary.
        EXPECT_NEAR(perSecond[0], perSecond[1], 1e-5) << scene;
        EXPECT_NEAR(perSecond[2], perSecond[1], perSecond[1] / 30 + 1e-5) << scene;
    }
}

}  // namespace
}  // namespace farm
