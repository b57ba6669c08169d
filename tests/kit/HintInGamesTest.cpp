// The kit's glove as a child meets it in the real games: a glove that shows a way rests at its
// start before it goes again, and the first glove of each idle spell comes with a soft bell,
// once, however often the glove moves on while the child still does nothing.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "GloveSight.h"
#include "HintHand.h"
#include "IdleWatch.h"
#include "SceneFixture.h"

namespace farm {
namespace {

using testing::GloveTip;
using testing::SceneFixture;

class HintInGamesTest : public SceneFixture {
protected:
    // Runs until the glove is drawn, at most `limit` seconds; where its fingertip is, if it came.
    std::optional<Vec2> RunUntilGlove(double limit) {
        for (double t = 0; t < limit; t += kFrame) {
            if (auto tip = GloveTip(engine())) return tip;
            Frames(1);
        }
        return GloveTip(engine());
    }
    size_t Bells(size_t since = 0) { return events().Count("sfx", kHintSound, since); }
};

// Scenes whose first idle hint shows a way to drag or pull.
class TravellingGloveTest : public HintInGamesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TravellingGloveTest, RestsAtItsStartBeforeItGoesAgain) {
    Open(GetParam());
    ASSERT_TRUE(RunUntilGlove(6)) << "no hint";
    std::vector<Vec2> tips;
    for (int i = 0; i < 4 * 60; ++i) {
        tips.push_back(*GloveTip(engine()));
        Frames(1);
    }
    // The jump back from the end of the way to its start.
    size_t jump = 0;
    for (size_t i = 1; i < tips.size() && !jump; ++i)
        if ((tips[i] - tips[i - 1]).Length() > 1.0f) jump = i;
    ASSERT_GT(jump, 0u) << "the glove never went back to its start";
    auto stillFrames = [&](size_t from, int direction) {
        int frames = 0;
        for (size_t i = from; i < tips.size() && (tips[i] - tips[from]).Length() < 0.01f;
             i += static_cast<size_t>(direction))
            ++frames;
        return frames;
    };
    const double atStart = stillFrames(jump, 1) * kFrame, atEnd = stillFrames(jump - 1, -1) * kFrame;
    EXPECT_NEAR(atStart, kHintRestSeconds, 2.5 * kFrame) << "resting at the start";
    EXPECT_NEAR(atEnd, kHintRestSeconds, 2.5 * kFrame) << "resting at the end";
    const size_t off = jump + static_cast<size_t>(atStart / kFrame) + 30;
    ASSERT_LT(off, tips.size());
    EXPECT_GT((tips[off] - tips[jump]).Length(), 0.2f) << "and on its way again";
}

INSTANTIATE_TEST_SUITE_P(Games, TravellingGloveTest,
                         ::testing::Values("MiniGame2", "MiniGame3", "MiniGame8", "MatchShape"),
                         [](const auto& info) { return std::string(info.param); });

// A scene, and a spot where a tap is only a touch (no piece, no button).
struct BellCase {
    const char* scene;
    Vec2 quietSpot;
    double gloveWithin;  // how long after the idle time the glove may take to come
};

void PrintTo(const BellCase& c, std::ostream* out) {
    *out << c.scene;
}

class HintBellTest : public HintInGamesTest, public ::testing::WithParamInterface<BellCase> {};

TEST_P(HintBellTest, TheFirstGloveOfAnIdleSpellRingsOnce) {
    const BellCase c = GetParam();
    Open(c.scene);
    Run(kIdleSeconds - 0.2);
    EXPECT_EQ(Bells(), 0u) << "no hint yet";
    ASSERT_FALSE(GloveTip(engine()));
    for (int spell = 0; spell < 2; ++spell) {
        const size_t mark = events().Mark();
        // The bell comes in the frame the glove is first drawn.
        for (double t = 0; t < c.gloveWithin + 0.4 && !GloveTip(engine()); t += kFrame) {
            EXPECT_EQ(Bells(mark), 0u) << "a bell before the glove";
            Frames(1);
        }
        ASSERT_TRUE(GloveTip(engine())) << "no glove in spell " << spell;
        EXPECT_EQ(Bells(mark), 1u) << "spell " << spell;
        Run(12);  // the glove goes on showing the way, or from one thing to the next
        EXPECT_EQ(Bells(mark), 1u) << "the glove rings only as it first comes, spell " << spell;
        Tap(c.quietSpot);
        EXPECT_FALSE(GloveTip(engine())) << "a touch takes the glove away";
        Run(kIdleSeconds - 0.3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, HintBellTest,
    ::testing::Values(BellCase{"MiniGame2", {-8, 4.6f}, 0.2},    // a world glove
                      BellCase{"MiniGame5", {-8, 4.6f}, 0.2},    // a glove on the screen's layer
                      BellCase{"MiniGame9", {-8, 4.6f}, 4},      // from bunny to bunny
                      BellCase{"MatchShape", {-8, 4.6f}, 0.2}),  // a glove on each piece
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace farm
