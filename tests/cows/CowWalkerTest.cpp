// The cows of the cow-feeding game: how a new one enters its lane, that it moos for its hay only when
// it finds itself past the middle at the end of a pause, how it leaves, and that its lane gets
// the next cow at the next physics step, and a bale on a leaving cow counts for nothing.
#include <cmath>
#include <set>

#include "CowFeedingFixture.h"
#include "VectorMath.h"

namespace farm {
namespace {

using testing::CowFeedingFixture;

bool FacesPlusX(const Object& cow) {
    return SameRotation(cow.rotation(), Quat::Euler(0, 180, 0));
}

class CowWalkerTest : public CowFeedingFixture {
protected:
    // Checks a lane's newly entered cow as it starts out.
    void ExpectFreshCow(int lane) {
        SCOPED_TRACE("lane " + std::to_string(lane));
        CowWalker* cow = CowIn(lane);
        ASSERT_NE(cow, nullptr);
        Object& o = cow->object();
        const Object* laneObject = game().lanes[lane - 1].get();
        ASSERT_EQ(o.parent()->parent(), laneObject);
        const bool fromLeft = o.parent() == laneObject->GetChild(1);
        EXPECT_TRUE(fromLeft || o.parent() == laneObject->GetChild(0));
        EXPECT_EQ(cow->isOnLeft, fromLeft);
        EXPECT_EQ(laneObject->GetChild(0)->position().x > 0, true) << "spawn point 0 is the right end";
        EXPECT_EQ(laneObject->GetChild(1)->position().x < 0, true) << "spawn point 1 is the left end";
        EXPECT_EQ(o.tag, "Sapi");
        const float scale = CowsManager::kLaneScale[lane - 1];
        EXPECT_FLOAT_EQ(o.localScale.x, scale);
        EXPECT_FLOAT_EQ(o.localScale.y, scale);
        EXPECT_FLOAT_EQ(o.localScale.z, scale);
        const int order = CowsManager::kLaneOrder[lane - 1];
        EXPECT_EQ(o.GetComponent<SpriteRenderer>()->sortingOrder, order);
        EXPECT_EQ(o.GetChild(0)->GetComponent<SpriteRenderer>()->sortingOrder, order)
            << "the head at the body's depth";
        EXPECT_EQ(FacesPlusX(o), fromLeft) << "it faces inwards";
        EXPECT_FLOAT_EQ(o.GetComponent<Rigidbody>()->velocity().x, fromLeft ? 2.0f : -2.0f);
        EXPECT_TRUE(o.GetComponent<Animator>()->IsInState("SapiMG7_Walk"));
    }
};

TEST_F(CowWalkerTest, EveryLaneHasACowWalkingInFromOneOfItsEnds) {
    for (int lane = 1; lane <= CowsManager::kLanes; ++lane) ExpectFreshCow(lane);
    // Lanes lie one behind the other: nearer ones lower on the screen.
    EXPECT_LT(game().lanes[0]->position().y, game().lanes[1]->position().y);
    EXPECT_LT(game().lanes[1]->position().y, game().lanes[2]->position().y);
    for (int lane = 1; lane <= 3; ++lane) EXPECT_EQ(game().lanes[lane - 1]->name, std::to_string(lane));
}

TEST_F(CowWalkerTest, ACowPastTheMiddleMoosOnlyAtTheEndOfAPauseAndLeaves) {
    for (int lane = 2; lane <= CowsManager::kLanes; ++lane) Park(*CowIn(lane), 12);
    CowWalker& cow = *CowIn(1);
    Animator& anim = *cow.GetComponent<Animator>();
    // Out of its entry and into a walk of its wandering; then carried past the middle.
    ASSERT_TRUE(RunUntil([&] { return anim.IsInState("SapiMG7_Idle"); }, 3));
    ASSERT_TRUE(RunUntil([&] { return anim.IsInState("SapiMG7_Walk"); }, 3));
    Vec3 at = cow.object().position();
    at.x = cow.isOnLeft ? 0.5f : -0.5f;
    cow.object().SetPosition(at);

    const size_t mark = engine().events().Mark();
    double standingSince = -1;
    while (Count("sfx", "mg7_moo", mark) == 0 && engine().time() < 30) {
        const bool walking = anim.IsInState("SapiMG7_Walk");
        Frame();
        if (walking && anim.IsInState("SapiMG7_Idle")) standingSince = engine().time();
        if (anim.IsInState("SapiMG7_Walk")) standingSince = -1;
    }
    ASSERT_EQ(Count("sfx", "mg7_moo", mark), 1u);
    ASSERT_GE(standingSince, 0) << "not while walking";
    const double paused = engine().time() - standingSince;
    EXPECT_GE(paused, 1.0 - 1e-6);
    EXPECT_LE(paused, 2.0 + 2 * kFrame);
    EXPECT_TRUE(cow.isReturning());
    EXPECT_TRUE(anim.IsInState("SapiMG7_Hungry")) << "a hungry moo, for the child to see";
    EXPECT_FALSE(cow.GetComponent<Collider>()->enabled) << "no bale can land on a leaving cow";

    // It stands 1.5 s, then turns round and walks out at double speed for 4 s.
    const bool fromLeft = cow.isOnLeft;
    const double mooed = engine().time();
    Run(1.5 - 2 * kFrame);
    EXPECT_FLOAT_EQ(cow.GetComponent<Rigidbody>()->velocity().x, 0.0f);
    Run(4 * kFrame);
    EXPECT_FLOAT_EQ(cow.GetComponent<Rigidbody>()->velocity().x, fromLeft ? -4.0f : 4.0f);
    EXPECT_EQ(FacesPlusX(cow.object()), !fromLeft) << "facing outwards";
    const Handle<Object> leaving = &cow.object();
    ASSERT_TRUE(RunUntil([&] { return !leaving; }, 5));
    EXPECT_NEAR(engine().time() - mooed, 5.5, 2 * kFrame);
    EXPECT_EQ(Count("sfx", "mg7_moo", mark), 1u) << "once";

    // The lane's next cow comes with the next physics step (0.02 s), at an end of the lane.
    EXPECT_EQ(game().CowOf(1), nullptr);
    const double gone = engine().time();
    ASSERT_TRUE(RunUntil([&] { return game().CowOf(1) != nullptr; }, 1));
    EXPECT_LE(engine().time() - gone, 0.02 + kFrame);
    ExpectFreshCow(1);
}

TEST_F(CowWalkerTest, ABaleOnACowThatIsAlreadyLeavingCountsForNothing) {
    CowWalker& first = HoldCow(1, 2);
    ThrowFrom(3.5f);
    ASSERT_EQ(game().score(), 1);
    ASSERT_TRUE(first.isReturning());

    // Straight away another bale at the same cow, still eating where it stood: no cow is found
    // above, and the bale drops beside it.
    const size_t mark = engine().events().Mark();
    ThrowFrom(3.5f);
    EXPECT_EQ(game().score(), 1);
    EXPECT_EQ(Count("sfx", "mg7_munch", mark), 0u);
    EXPECT_EQ(Count("sfx", "mg7_hay_land", mark), 1u);

    // A bale already in the air when its cow turns to go.
    ASSERT_TRUE(RunUntil([&] { return CowIn(1) && !CowIn(1)->isReturning(); }, 8));
    CowWalker& second = HoldCow(1, 2);
    DragRabbitTo(3.5f);
    ReleaseRabbit();
    Run(1.0);
    second.ForceReturn();
    ASSERT_TRUE(RunUntil([&] { return Bales().empty(); }, 2));
    EXPECT_EQ(game().score(), 1);
    EXPECT_EQ(ClearedMarkers(), 1);
    EXPECT_EQ(Count("sfx", "mg7_munch", mark), 0u);
}

}  // namespace
}  // namespace farm
