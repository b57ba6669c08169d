// The rabbit of the cow-feeding game through the real finger: where a release sends the bale
// (the lane of the nearest cow above, lane 1's path when there is none), how far the rabbit can
// be dragged, which way it faces and so from which side the bale leaves, and the idle glove that shows a
// feed.
#include <algorithm>
#include <string>

#include "CowFeedingFixture.h"
#include "DrawList.h"
#include "GloveSight.h"
#include "VectorMath.h"

namespace farm {
namespace {

using testing::CowFeedingFixture;

class ThrowingRabbitTest : public CowFeedingFixture {};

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

TEST_F(ThrowingRabbitTest, TheRabbitCannotBePickedUpWhileItThrows) {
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

TEST_F(ThrowingRabbitTest, TheRabbitStaysWithinItsReachAndKeepsItsFacingNearTheMiddle) {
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
TEST_F(ThrowingRabbitTest, TheRabbitFollowsTheFingerThatPickedItUp) {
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
TEST_F(ThrowingRabbitTest, ARabbitFlungPastTheEdgeInAStalledFrameIsPutBackOnTheLimit) {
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

struct HintCase {
    float dragFrom, rabbitX;
    float letGoAt;  // with no cow in reach: a few steps the way the rabbit faces
};

class FeedingHintTest : public CowFeedingFixture, public ::testing::WithParamInterface<HintCase> {
protected:
    bool OnScreen(Vec2 world) {
        const Vec2 p = engine().WorldToScreen(world);
        return p.x >= 0 && p.y >= 0 && p.x <= engine().screenWidth() && p.y <= engine().screenHeight();
    }
    size_t BalesDrawn() {
        size_t drawn = 0;
        for (const DrawPass& pass : engine().BuildDrawList().passes)
            for (const DrawItem& item : pass.items) drawn += item.sprite == "mg7_bale";
        return drawn;
    }
};

// After five idle seconds the glove takes the rabbit where it stands (pressing on its tap area),
// carries it, lets go (springing back) and a bale flies from there; all of the glove stays on
// screen all along, and with no cow to feed its first carry goes the way the rabbit faces.
TEST_P(FeedingHintTest, TheGloveTakesTheRabbitCarriesItLetsGoAndABaleFlies) {
    for (int lane = 1; lane <= CowsManager::kLanes; ++lane) Park(*CowIn(lane), 12);
    const HintCase c = GetParam();
    DragRabbitTo(c.dragFrom);
    DragRabbitTo(c.rabbitX);
    ReleaseRabbit();
    const double idleFrom = engine().time() - kFrame;
    ASSERT_TRUE(RunUntil([&] { return testing::GloveTip(engine()).has_value(); }, 6));
    EXPECT_NEAR(engine().time() - idleFrom, 5.0, 2 * kFrame) << "five seconds after the release";

    const Vec2 start = *testing::GloveTip(engine());
    const auto* area = rabbit().GetComponent<Collider>();
    const Vec2 scale = rabbit().object().localScale.xy();
    EXPECT_NEAR(start.x, RabbitAt().x, 1e-3f);
    EXPECT_GT(start.y, RabbitAt().y + 0.3f * area->size.y * scale.y);
    EXPECT_LT(start.y, RabbitAt().y + area->size.y * scale.y) << "on the rabbit, where a finger takes it";
    const float restSize = testing::GloveSize(engine());

    Vec2 tip = start, last = start;
    float firstWay = 0, smallest = restSize;
    bool letGo = false, baleFlew = false;
    for (int i = 0; i < 4 * kFps; ++i) {
        Frame();
        const std::optional<Vec2> seen = testing::GloveTip(engine());
        ASSERT_TRUE(seen.has_value()) << "the glove stays until the child moves";
        tip = *seen;
        // The whole glove: the picture lies right of and below its fingertip.
        ASSERT_TRUE(OnScreen(tip + Vec2{-0.4f, 0.2f}) && OnScreen(tip + Vec2{1.3f, -1.9f})) << "at " << tip.x;
        if (firstWay == 0 && std::fabs(tip.x - start.x) > 0.05f) firstWay = tip.x - start.x;
        const float size = testing::GloveSize(engine());
        smallest = std::min(smallest, size);
        if (!letGo && size >= restSize - 1e-3f && std::fabs(tip.x - start.x) > 1) letGo = true;
        if (letGo) baleFlew = baleFlew || BalesDrawn() > 0;
        if (std::fabs(tip.x - last.x) > 1) break;  // back to the rabbit for the next showing
        last = tip;
    }
    EXPECT_LT(smallest, 0.9f * restSize) << "it presses to take the rabbit";
    EXPECT_TRUE(letGo) << "and springs back to let go";
    EXPECT_TRUE(baleFlew) << "a bale flies after it lets go";
    EXPECT_GT(firstWay * (c.letGoAt - c.rabbitX), 0) << "the way the rabbit faces";
    EXPECT_NEAR(last.x, c.letGoAt, 1e-2f) << "where it let go";
    EXPECT_NEAR(tip.x, RabbitAt().x, 1e-3f) << "then back to the rabbit";
    EXPECT_TRUE(Bales().empty()) << "the hint throws nothing itself";

    TapWorld({-1, 3});
    EXPECT_FALSE(testing::GloveTip(engine()).has_value()) << "any touch takes it away";
    Run(4.5);
    EXPECT_FALSE(testing::GloveTip(engine()).has_value());
    Run(0.6);
    EXPECT_TRUE(testing::GloveTip(engine()).has_value()) << "and it comes back after five more idle seconds";
}

INSTANTIATE_TEST_SUITE_P(Rabbit, FeedingHintTest,
                         ::testing::Values(HintCase{3, 5, 2}, HintCase{-5, -7, -4}, HintCase{-3, -1, 2},
                                           HintCase{2, 0, -3}),
                         [](const auto& info) {
                             return "From" + std::to_string(static_cast<int>(info.param.dragFrom + 10)) +
                                    "To" + std::to_string(static_cast<int>(info.param.rabbitX + 10));
                         });

}  // namespace
}  // namespace farm
