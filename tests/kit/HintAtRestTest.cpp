// The glove in a game left alone until it rests: it still shows what to do, one showing at a
// time (a travel, a tap, a swing) with the glove standing still on screen for
// kHintStillAtRestSeconds between; a touch takes it away in the very next frame, and the glove
// that comes back shows today's pace again.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "GloveSight.h"
#include "HintHand.h"
#include "IdleWatch.h"
#include "RestWatch.h"
#include "SceneFixture.h"
#include "SceneTestName.h"

namespace farm {
namespace {

using testing::GloveSize;
using testing::GloveTip;
using testing::SceneFixture;

struct RestCase {
    const char* scene;
    double showing;  // the longest a showing moves, in seconds
};

void PrintTo(const RestCase& c, std::ostream* os) {
    *os << c.scene;
}

// The glove's picture frame after frame, cut into spans in which it moves or stands still.
struct Spans {
    std::vector<int> still, moving;  // frames each, in order, the first and the last cut off
    int missing = 0;                 // frames with no glove drawn
    double longestStill() const {
        int most = 0;
        for (int frames : still) most = std::max(most, frames);
        return most / 60.0;
    }
};

class HintAtRestTest : public SceneFixture, public ::testing::WithParamInterface<RestCase> {
protected:
    Spans Watch(double seconds) {
        Spans spans;
        std::optional<Vec2> lastTip;
        float lastSize = 0;
        std::vector<std::pair<bool, int>> runs;
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            Frames(1);
            const std::optional<Vec2> tip = GloveTip(engine());
            const float size = GloveSize(engine());
            if (!tip) {
                ++spans.missing;
                continue;
            }
            if (lastTip) {
                const bool still = (*tip - *lastTip).Length() < 1e-4f && std::abs(size - lastSize) < 1e-3f;
                if (runs.empty() || runs.back().first != still)
                    runs.push_back({still, 1});
                else
                    ++runs.back().second;
            }
            lastTip = tip, lastSize = size;
        }
        for (size_t i = 1; i + 1 < runs.size(); ++i)
            (runs[i].first ? spans.still : spans.moving).push_back(runs[i].second);
        return spans;
    }
};

TEST_P(HintAtRestTest, ShowsOnceThenStandsStillAndAfterATouchTodaysPace) {
    const RestCase c = GetParam();
    Open(c.scene);
    // Some way into the rest, so that the showing the rest began in is over.
    Run(RestWatch::kQuietSeconds + 2.5);
    ASSERT_TRUE(engine().rest().atRest());
    const Spans atRest = Watch(12);
    EXPECT_EQ(atRest.missing, 0) << "the glove stays on screen";
    int pauses = 0, showings = 0;
    for (int frames : atRest.still) {
        if (frames <= (kHintRestSeconds + 0.05) * 60) continue;  // the rest at the end of a way
        ++pauses;
        EXPECT_GE(frames, kHintStillAtRestSeconds * 60 - 2) << "a still glove between showings";
        EXPECT_LE(frames, (kHintStillAtRestSeconds + 0.4) * 60);
    }
    for (int frames : atRest.moving) {
        if (frames <= 1) continue;  // the jump back to the start of the way
        ++showings;
        EXPECT_LE(frames, c.showing * 60 + 2) << "one showing at a time";
    }
    EXPECT_GE(pauses, 2);
    EXPECT_GE(showings, 2) << "at rest the glove still shows what to do";

    Tap({-8, 4.6f});
    ASSERT_EQ(engine().activeScene().name(), c.scene) << "the touch pressed nothing";
    EXPECT_FALSE(GloveTip(engine())) << "the touch takes the glove away at once";
    Run(kIdleSeconds - 0.2);
    Watch(1);  // the glove comes back
    ASSERT_TRUE(GloveTip(engine()));
    ASSERT_FALSE(engine().rest().atRest());
    const Spans awake = Watch(4);
    EXPECT_EQ(awake.missing, 0);
    EXPECT_LT(awake.longestStill(), 0.5) << "awake, the glove keeps today's pace";
}

INSTANTIATE_TEST_SUITE_P(Games, HintAtRestTest,
                         ::testing::Values(RestCase{"MiniGame2", kHintTravelSeconds},    // a travel
                                           RestCase{"MatchShape", kHintTravelSeconds},   // a travel, pieces
                                           RestCase{"MiniGame10", 0.6},                  // a tap
                                           RestCase{"MiniGame6-2", kHintTravelSeconds},  // a travel, dough
                                           RestCase{"CatchTheFruit", 2.0}),              // a sweep
                         [](const auto& info) { return SceneTestName(info.param.scene); });

}  // namespace
}  // namespace farm
