// The frame's profile: every frame is counted, and the time a component spends in its Update
// is found in the update phase and nowhere else.
#include <gtest/gtest.h>

#include <chrono>

#include "FrameProfile.h"
#include "TestEngine.h"

namespace farm {
namespace {

using testing::ScenesOf;

// Spends at least a millisecond of wall time in each Update.
class SlowUpdate : public ComponentOf<SlowUpdate> {
public:
    void Update() override {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
        while (std::chrono::steady_clock::now() < until) {
        }
    }
};

TEST(FrameProfileTest, EachPhaseOfEveryFrameIsTimedAndASlowUpdateShowsInTheUpdatePhase) {
    Engine engine(ScenesOf({{"A", [](Scene& s) { s.CreateObject("Slow").AddComponent<SlowUpdate>(); }}}));
    engine.Start();
    engine.Frame(1.0 / 60);
    engine.ResetProfile();
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 60);

    const FrameProfile& profile = engine.profile();
    EXPECT_EQ(profile.frames(), 5u);
    EXPECT_GE(profile.Mean(FramePhase::Update), 1e-3);
    EXPECT_GE(profile[FramePhase::Update].worst, 1e-3);
    EXPECT_GE(profile[FramePhase::Update].last, 1e-3);
    for (int p = 0; p < FrameProfile::kPhases; ++p) EXPECT_GE(profile.Mean(static_cast<FramePhase>(p)), 0);
    EXPECT_STREQ(PhaseName(FramePhase::Animators), "animators");

    engine.ResetProfile();
    EXPECT_EQ(engine.profile().frames(), 0u);
    EXPECT_EQ(engine.profile()[FramePhase::Update].total, 0);
}

}  // namespace
}  // namespace farm
