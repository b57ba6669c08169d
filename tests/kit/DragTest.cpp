// The drag styles at their thresholds: following with the press offset, a pull that counts
// only past its distance and in its direction, a drop onto a target's drop point by trigger
// (or by distance), and the way home when the drop misses.
#include <gtest/gtest.h>

#include "Collider.h"
#include "KitProbes.h"
#include "Rigidbody.h"
#include "TestEngine.h"

namespace farm {
namespace {

using testing::DragProbe;
using testing::ScenesOf;

// One engine step of a sixtieth of a second; the helpers below run a single one after a press, a
// drag step or a release.
constexpr double kFrame = 1.0 / 60;
// The drop point sits half a unit above the target's middle, so a landing there can't be mistaken
// for one on the target itself.
constexpr Vec2 kTargetAt{4, 0}, kDropPoint{4, 0.5f};

// The scene's builder writes `probe` through the captured `this`, so `probe` is declared ahead of
// `engine` to be constructed first, and a Board must stay where it was made.
struct Board {
    Handle<DragProbe> probe;
    Finger finger;
    Engine engine;

    Board()
        : engine(ScenesOf({{"A", [this](Scene& s) {
                                Object& target = s.CreateObject("Target");
                                target.tag = "Target";
                                target.localPosition = kTargetAt;
                                // A child's position is relative to its parent, hence the
                                // subtraction: {4, 0.5} - {4, 0} = {0, 0.5}.
                                s.CreateObject("DropPoint", &target).localPosition = kDropPoint - kTargetAt;
                                target.AddComponent<Collider>(Collider::Box({2, 2}));

                                Object& thing = s.CreateObject("Thing");
                                thing.AddComponent<Collider>(Collider::Circle(0.5f, {}, true));
                                thing.AddComponent<Rigidbody>().isKinematic = true;
                                probe = &thing.AddComponent<DragProbe>();
                            }}})) {
        engine.Start();
        engine.Frame(kFrame);
    }
    Vec2 ThingAt() { return probe->object().position().xy(); }
    void Press(Vec2 at) {
        finger.Down(engine, at);
        engine.Frame(kFrame);
    }
    // Starts where the finger is now, so drags can be chained after one Press. The last step has i
    // == steps and ends exactly on `to`; from {0, 0} to {4, 0} the finger moves 0.4 a frame.
    void DragTo(Vec2 to, int steps = 10) {
        const Vec2 from = engine.ScreenToWorld(finger.screenPosition());
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the division from being a whole-number one, which would give 0 until
            // the last step and make the drag a single jump.
            finger.MoveTo(engine, from + (to - from) * (static_cast<float>(i) / steps));
            engine.Frame(kFrame);
        }
    }
    void Release() {
        finger.Up(engine);
        engine.Frame(kFrame);
    }
};

TEST(DragTest, TheThingFollowsTheFingerKeepingWhereItWasTaken) {
    Board b;
    b.Press({0.3f, 0.2f});
    // The finger moves by {2, -2}, and so must the thing from {0, 0}. Without the press offset its
    // middle would end under the finger at {2.3, -1.8}.
    b.DragTo({2.3f, -1.8f});
    EXPECT_NEAR(b.ThingAt().x, 2, 1e-4f);
    EXPECT_NEAR(b.ThingAt().y, -2, 1e-4f);
}

TEST(DragTest, ADropAwayFromTheTargetGoesBackHome) {
    Board b;
    b.Press({0.3f, 0.2f});
    b.DragTo({-3, 2});
    b.Release();
    EXPECT_FALSE(b.probe->dropped);
    EXPECT_NEAR(b.ThingAt().x, 0, 1e-4f);
    EXPECT_NEAR(b.ThingAt().y, 0, 1e-4f);
}

TEST(DragTest, ADropOverTheTargetLandsOnItsDropPoint) {
    Board b;
    b.Press({0, 0});
    // Let go beside both the target's middle and the drop point, so {4, 0.5} can come only from
    // the probe moving the thing there.
    b.DragTo({3.6f, -0.4f});
    b.Release();
    EXPECT_TRUE(b.probe->dropped);
    EXPECT_NEAR(b.ThingAt().x, kDropPoint.x, 1e-4f);
    EXPECT_NEAR(b.ThingAt().y, kDropPoint.y, 1e-4f);
}

TEST(DragTest, DraggedOverTheTargetAndOffAgainItIsNoLongerOver) {
    Board b;
    b.Press({0, 0});
    b.DragTo({4, 0});
    // Leaving must undo what entering noted, since the probe asks `drop.over()` at the release and
    // not during the drag.
    b.DragTo({0.5f, 3});
    b.Release();
    EXPECT_FALSE(b.probe->dropped);
}

struct PullCase {
    const char* name;
    PullDirection direction;
    float threshold;
    Vec2 by;
    bool pulled;
};

class PullCases : public ::testing::TestWithParam<PullCase> {};

TEST_P(PullCases, APullCountsOnlyPastItsDistanceAndInItsDirection) {
    const PullCase c = GetParam();
    Board b;
    // The pull is measured on the finger, so the thing can stay put. Both settings come before
    // Press, because the press is what begins the gesture.
    b.probe->follows = false;
    b.probe->pull = PullGesture(c.threshold, c.direction);
    b.Press({0, 0});
    b.DragTo(c.by);
    EXPECT_EQ(b.probe->pulled, c.pulled);
}

// UpSideways travels about 3.04 but rises only 0.5, so just the upward part counts for Up.
// AnyDiagonal has 1.5 on each axis but a length of about 2.12, so Any goes by the straight
// distance.
INSTANTIATE_TEST_SUITE_P(Thresholds, PullCases,
                         ::testing::Values(PullCase{"UpShort", PullDirection::Up, 1, {0, 0.95f}, false},
                                           PullCase{"UpPast", PullDirection::Up, 1, {0, 1.05f}, true},
                                           PullCase{"UpSideways", PullDirection::Up, 1, {3, 0.5f}, false},
                                           PullCase{"UpDownwards", PullDirection::Up, 1, {0, -3}, false},
                                           PullCase{"AnyShort", PullDirection::Any, 2, {1.9f, 0}, false},
                                           PullCase{"AnyDiagonal", PullDirection::Any, 2, {1.5f, 1.5f}, true},
                                           PullCase{"AnyDownwards", PullDirection::Any, 2, {0, -2.1f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DragTest, ADropByDistanceCountsUpToItsReach) {
    // 0.36 + 0.64 = 1, so a drop exactly at the reach still counts; with 0.61 the distance is
    // about 1.006 and it doesn't.
    EXPECT_TRUE(DropByDistance({0, 0}, {0.6f, 0.8f}, 1));
    EXPECT_FALSE(DropByDistance({0, 0}, {0.61f, 0.8f}, 1));
}

}  // namespace
}  // namespace farm
