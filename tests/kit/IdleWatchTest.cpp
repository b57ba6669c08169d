// The idle watch's variants at their edges: 5 s to the hint, a held finger that resets the
// count (or is ignored), a pause that holds it, and the hint taken away by the next touch.
#include <gtest/gtest.h>

#include "HintHand.h"
#include "KitProbes.h"
#include "TestEngine.h"

namespace farm {
namespace {

using testing::IdleProbe;
using testing::ScenesOf;

constexpr double kFrame = 1.0 / 60;

struct Board {
    Handle<IdleProbe> probe;
    Finger finger;
    Engine engine;

    explicit Board(IdleOptions options)
        : engine(ScenesOf({{"A", [this, options](Scene& s) {
                                Object& thing = s.CreateObject("Thing");
                                auto& p = thing.AddComponent<IdleProbe>();
                                p.watch = IdleWatch(options);
                                p.hintTemplate = &BuildHintHand(s, {.name = "Hint"});
                                probe = &p;
                            }}})) {
        engine.Start();
    }
    void RunTo(double t) {
        while (engine.time() < t - 1e-9) engine.Frame(kFrame);
    }
    bool HintShown() { return engine.activeScene().FindObject("Hint(Clone)") != nullptr; }
};

// A script of one finger held from `downAt` to `upAt` (none if negative) and a pause from
// `pauseFrom` to `pauseTo`, and when the hint must first show.
struct IdleCase {
    const char* name;
    HeldInput held;
    double downAt, upAt;
    double pauseFrom, pauseTo;
    double showsAt;
};

class IdleWatchCases : public ::testing::TestWithParam<IdleCase> {};

TEST_P(IdleWatchCases, TheHintComesWhenTheChildHasBeenIdleLongEnough) {
    const IdleCase c = GetParam();
    Board b({.held = c.held});
    auto step = [&](double t) {
        if (c.downAt >= 0 && b.engine.time() < c.downAt + 1e-9 && t >= c.downAt)
            b.finger.Down(b.engine, {5, 5});
        if (c.upAt >= 0 && b.finger.isDown() && t >= c.upAt) b.finger.Up(b.engine);
        b.probe->paused = t > c.pauseFrom && t <= c.pauseTo;
    };
    while (b.engine.time() < c.showsAt - 0.05) {
        step(b.engine.time() + kFrame);
        b.engine.Frame(kFrame);
        ASSERT_FALSE(b.HintShown()) << "too early, at " << b.engine.time();
    }
    while (b.engine.time() < c.showsAt + 0.05 && !b.HintShown()) {
        step(b.engine.time() + kFrame);
        b.engine.Frame(kFrame);
    }
    EXPECT_TRUE(b.HintShown()) << "by " << c.showsAt + 0.05;
    EXPECT_EQ(b.probe->shows, 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, IdleWatchCases,
                         ::testing::Values(IdleCase{"Untouched", HeldInput::Resets, -1, -1, -1, -1, 5.0},
                                           // A finger held until 4.9 s: the count starts at the release.
                                           IdleCase{"HeldResets", HeldInput::Resets, 1.0, 4.9, -1, -1, 9.9},
                                           // The same finger, ignored: the hint comes at 5 s under it.
                                           IdleCase{"HeldIgnored", HeldInput::Ignored, 1.0, 8.0, -1, -1, 5.0},
                                           // Two seconds of pause hold the count for as long.
                                           IdleCase{"Paused", HeldInput::Resets, -1, -1, 3.0, 5.0, 7.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IdleWatchTest, TheNextTouchTakesTheHintAwayAndTheCountStartsAgainFromZero) {
    Board b({});
    b.RunTo(5.1);
    ASSERT_TRUE(b.HintShown());
    b.RunTo(12);
    EXPECT_EQ(b.probe->shows, 1) << "the count stops while the hint shows";
    b.finger.Down(b.engine, {5, 5});
    b.engine.Frame(kFrame);
    EXPECT_NEAR(b.probe->hiddenAt, b.engine.time(), 1e-9) << "hidden in the frame of the touch";
    EXPECT_FALSE(b.HintShown());
    b.finger.Up(b.engine);
    const double releasedAt = b.engine.time();
    b.RunTo(releasedAt + 4.9);
    EXPECT_FALSE(b.HintShown());
    b.RunTo(releasedAt + 5.1);
    EXPECT_TRUE(b.HintShown());
    EXPECT_EQ(b.probe->shows, 2);
}

TEST(IdleWatchTest, AnIgnoredFingerNeverTakesTheHintAway) {
    Board b({.held = HeldInput::Ignored});
    b.RunTo(5.1);
    ASSERT_TRUE(b.HintShown());
    b.finger.Down(b.engine, {5, 5});
    b.RunTo(7);
    b.finger.Up(b.engine);
    b.RunTo(8);
    EXPECT_TRUE(b.HintShown());
    EXPECT_LT(b.probe->hiddenAt, 0);
}

TEST(IdleWatchTest, AGameMaySetItsOwnSecondsBeforeTheHint) {
    Board b({.seconds = 2});
    b.RunTo(1.95);
    EXPECT_FALSE(b.HintShown());
    b.RunTo(2.05);
    EXPECT_TRUE(b.HintShown());
}

}  // namespace
}  // namespace farm
