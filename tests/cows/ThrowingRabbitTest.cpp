// The rabbit of the cow-feeding game through the real finger: where a release sends the bale
// (the lane of the nearest cow above, lane 1's path when there is none), how far the rabbit can
// be dragged, which way it faces and so from which side the bale leaves, and the idle finger.
#include <algorithm>
#include <string>

#include "CowFeedingFixture.h"
#include "VectorMath.h"

namespace farm {
namespace {

using testing::CowFeedingFixture;

struct FlightCase {
    const char* name;
    std::vector<int> cowsAbove;  // lanes whose cow stands where the bale comes down
    int pathOf;                  // the lane whose heights the bale flies to
    int fedLane;                 // 0: it lands on nothing
};

class ThrowPathTest : public CowFeedingFixture, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(ThrowPathTest, TheBaleFliesIntoTheLaneOfTheNearestCowAbove) {
    const FlightCase& c = GetParam();
    for (int lane = 1; lane <= CowsManager::kLanes; ++lane) Park(*CowIn(lane), 12);
    for (int lane : c.cowsAbove) HoldCow(lane, 2, false);
    const Handle<Object> fedCow = c.fedLane ? &CowIn(c.fedLane)->object() : nullptr;

    DragRabbitTo(3.5f);  // turned towards the middle: the bale leaves 1.5 units to its left
    const size_t mark = engine().events().Mark();
    ReleaseRabbit();
    ASSERT_TRUE(RunUntil([&] { return !Bales().empty(); }, 1));
    EXPECT_NEAR(engine().time() - TimeOf("anim", "Rabbit RabbitMG7_Throw", mark), 0.7, 2 * kFrame);
    Object& bale = Bales().front()->object();
    EXPECT_NEAR(bale.position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(bale.position().y, RabbitAt().y, 1e-3f) << "thrown from the rabbit's feet";

    // Each half of the flight lasts half a second and ends a frame short of its goal.
    const FlyingBale::Path path = FlyingBale::PathOf(c.pathOf);
    Run(0.5 - kFrame);
    EXPECT_NEAR(bale.position().y, path.riseY, 0.3f);
    EXPECT_NEAR(bale.localScale.x, path.riseScale, 0.02f);
    Run(0.5);
    EXPECT_NEAR(bale.position().y, path.fallY, 0.15f);
    EXPECT_NEAR(bale.localScale.y, path.fallScale, 0.02f);
    EXPECT_NEAR(bale.position().x, 2.0f, 1e-3f) << "straight up and down";
    ASSERT_TRUE(RunUntil([&] { return Bales().empty(); }, 0.3));

    if (c.fedLane) {
        EXPECT_EQ(game().score(), 1);
        EXPECT_EQ(Count("sfx", "mg7_munch", mark), 1u);
        EXPECT_EQ(Count("sfx", "mg7_hay_land", mark), 0u);
        EXPECT_TRUE(fedCow->GetComponent<Animator>()->IsInState("SapiMG7_Eat"));
        EXPECT_TRUE(fedCow->GetComponent<CowWalker>()->isReturning());
        EXPECT_TRUE(game().targetPoints[0]->GetComponent<SpriteRenderer>()->sprite.empty());
        EXPECT_EQ(ClearedMarkers(), 1);
    } else {
        EXPECT_EQ(game().score(), 0);
        EXPECT_EQ(Count("sfx", "mg7_munch", mark), 0u);
        EXPECT_EQ(Count("sfx", "mg7_hay_land", mark), 1u) << "a missed bale drops into the grass";
        EXPECT_EQ(ClearedMarkers(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Lanes, ThrowPathTest,
                         ::testing::Values(FlightCase{"NoCowAbove", {}, 1, 0}, FlightCase{"Lane1", {1}, 1, 1},
                                           FlightCase{"Lane2", {2}, 2, 2}, FlightCase{"Lane3", {3}, 3, 3},
                                           FlightCase{"NearestOfThree", {3, 2, 1}, 1, 1},
                                           FlightCase{"NearerOfTwo", {3, 2}, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CowFeedingFixture, TheRabbitCannotBePickedUpWhileItThrows) {
    for (int lane = 1; lane <= CowsManager::kLanes; ++lane) Park(*CowIn(lane), 12);
    const size_t mark = engine().events().Mark();
    _finger.Down(engine(), Grip());
    Frame();
    EXPECT_EQ(Count("sfx", "pop", mark), 1u) << "picked up";
    EXPECT_TRUE(rabbit().GetComponent<Animator>()->IsInState("RabbitMG7_Held"));
    ReleaseRabbit();
    EXPECT_EQ(Count("anim", "Rabbit RabbitMG7_Throw", mark), 1u);

    Run(0.3);
    const Vec3 before = RabbitAt();
    _finger.Down(engine(), Grip());
    Frame();
    _finger.MoveTo(engine(), Grip() + Vec2{-3, 0});
    Run(0.2);
    EXPECT_EQ(Count("sfx", "pop", mark), 1u) << "no second pick-up during the throw";
    EXPECT_FLOAT_EQ(RabbitAt().x, before.x) << "not dragged";
    _finger.Up(engine());
    Run(0.5);
    EXPECT_EQ(Bales().size(), 1u) << "one throw, one bale";
    EXPECT_TRUE(rabbit().GetComponent<Animator>()->IsInState("RabbitMG7_Idle"));
    TapWorld(Grip());
    EXPECT_EQ(Count("sfx", "pop", mark), 2u) << "free again once the bale is away";
}

// A drag step by step: where the rabbit ends up and whether it is turned towards -x.
struct DragStep {
    float to;
    float x;
    bool turned;
};

TEST_F(CowFeedingFixture, TheRabbitStaysWithinItsReachAndKeepsItsFacingNearTheMiddle) {
    const DragStep steps[] = {{-12, -7, false},     {0.3f, 0.3f, false}, {3, 3, true},
                              {-0.3f, -0.3f, true}, {12, 5, true},       {-0.45f, -0.45f, true},
                              {-0.8f, -0.8f, false}};
    _finger.Down(engine(), Grip());
    Frame();
    for (const DragStep& step : steps) {
        _finger.MoveTo(engine(), {step.to, Grip().y});
        float lowest = RabbitAt().x, highest = RabbitAt().x;
        for (int i = 0; i < 2 * kFps; ++i) {
            Frame();
            lowest = std::min(lowest, RabbitAt().x);
            highest = std::max(highest, RabbitAt().x);
        }
        SCOPED_TRACE("dragged to " + std::to_string(step.to));
        EXPECT_NEAR(RabbitAt().x, step.x, 1e-3f);
        EXPECT_GE(lowest, -7.0f) << "never seen beyond the left limit";
        EXPECT_LE(highest, 5.0f) << "never seen beyond the right limit";
        EXPECT_EQ(rabbit().isTurned(), step.turned);
    }
}

// A second hand on the screen (a sibling pressing a cow) does not pull the rabbit away from
// the finger that holds it, nor make it throw.
TEST_F(CowFeedingFixture, TheRabbitFollowsTheFingerThatPickedItUp) {
    for (int lane = 1; lane <= CowsManager::kLanes; ++lane) Park(*CowIn(lane), 12);
    CowWalker& cow = HoldCow(2, -5, false);
    DragRabbitTo(3);
    Finger sibling(1);
    sibling.Down(engine(), cow.object().position().xy() + Vec2{0, 0.4f});
    Run(1);
    EXPECT_NEAR(RabbitAt().x, 3, 1e-3f);
    sibling.Up(engine());
    Run(0.5);
    EXPECT_NEAR(RabbitAt().x, 3, 1e-3f);
    EXPECT_TRUE(Bales().empty()) << "still held";
    DragRabbitTo(-2);
    ReleaseRabbit();
    ASSERT_TRUE(RunUntil([&] { return !Bales().empty(); }, 1));
    EXPECT_NEAR(Bales().front()->object().position().x, -0.5f, 1e-3f);
}

struct SideCase {
    float from, at;  // dragged to `from` first, then to `at`, and let go
    float baleX;
};

class BaleSideTest : public CowFeedingFixture, public ::testing::WithParamInterface<SideCase> {};

TEST_P(BaleSideTest, TheBaleLeavesOnTheSideTheRabbitFaces) {
    for (int lane = 1; lane <= CowsManager::kLanes; ++lane) Park(*CowIn(lane), 12);
    DragRabbitTo(GetParam().from);
    _finger.MoveTo(engine(), {GetParam().at, Grip().y});
    RunUntil([&] { return std::fabs(RabbitAt().x - GetParam().at) < 1e-3f; }, 3);
    ReleaseRabbit();
    ASSERT_TRUE(RunUntil([&] { return !Bales().empty(); }, 1));
    EXPECT_NEAR(Bales().front()->object().position().x, GetParam().baleX, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(Facings, BaleSideTest,
                         ::testing::Values(SideCase{-3, 0.3f, 1.8f}, SideCase{3, -0.3f, -1.8f},
                                           SideCase{-3, -7, -5.5f}, SideCase{3, 5, 3.5f}));

// A tablet that stalls for a third of a second while the child flings the rabbit to the edge
// and lets go: the stalled frame's physics carries it far past the limit, and the release must
// still leave it on the limit, where the child can reach it again.
TEST_F(CowFeedingFixture, ARabbitFlungPastTheEdgeInAStalledFrameIsPutBackOnTheLimit) {
    for (int lane = 1; lane <= CowsManager::kLanes; ++lane) Park(*CowIn(lane), 12);
    DragRabbitTo(-6.5f);
    _finger.MoveTo(engine(), {-10.5f, Grip().y});
    Frame();
    _finger.Up(engine());
    engine().Frame(0.3);
    EXPECT_FLOAT_EQ(RabbitAt().x, -7.0f);
    ASSERT_TRUE(RunUntil([&] { return !Bales().empty(); }, 1));
    EXPECT_NEAR(Bales().front()->object().position().x, -5.5f, 1e-3f);
    Run(5.5);
    TapWorld(Grip());
    EXPECT_GE(Count("sfx", "pop"), 2u) << "the rabbit can be picked up again";
}

struct SweepCase {
    float rabbitX;
    float lowest, highest;
};

class FingerSweepTest : public CowFeedingFixture, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(FingerSweepTest, AfterFiveIdleSecondsAFingerSweepsBesideTheRabbit) {
    for (int lane = 1; lane <= CowsManager::kLanes; ++lane) Park(*CowIn(lane), 12);
    const float x = GetParam().rabbitX;
    DragRabbitTo(x > 0 ? x - 2 : x + 2);
    DragRabbitTo(x);
    ReleaseRabbit();
    const double idleFrom = engine().time() - kFrame;
    ASSERT_TRUE(RunUntil([&] { return rabbit().currentHint() != nullptr; }, 6));
    EXPECT_NEAR(engine().time() - idleFrom, 5.0, 2 * kFrame);
    const Object& hint = *rabbit().currentHint();
    EXPECT_TRUE(SamePosition(hint.position(), RabbitAt())) << "it appears on the rabbit";

    float lowest = hint.position().x, highest = lowest;
    for (int i = 0; i < 8 * kFps; ++i) {
        Frame();
        lowest = std::min(lowest, hint.position().x);
        highest = std::max(highest, hint.position().x);
        ASSERT_FLOAT_EQ(hint.position().y, RabbitAt().y);
    }
    // Four units each way, turning at x = -7 and 7 within the step that reaches them.
    const float step = ThrowingRabbit::kHintSpeed * kFrame + 2e-3f;
    EXPECT_NEAR(lowest, GetParam().lowest, step);
    EXPECT_NEAR(highest, GetParam().highest, step);

    TapWorld({-1, 3});
    EXPECT_EQ(rabbit().currentHint(), nullptr) << "any touch takes it away";
    Run(4.5);
    EXPECT_EQ(rabbit().currentHint(), nullptr);
    Run(0.6);
    EXPECT_NE(rabbit().currentHint(), nullptr) << "and it comes back after five more idle seconds";
}

INSTANTIATE_TEST_SUITE_P(Rabbit, FingerSweepTest,
                         ::testing::Values(SweepCase{5, 1, 7}, SweepCase{-1, -5, 3}, SweepCase{-7, -7, -3}),
                         [](const auto& info) {
                             return "At" + std::to_string(static_cast<int>(info.param.rabbitX + 10));
                         });

}  // namespace
}  // namespace farm
