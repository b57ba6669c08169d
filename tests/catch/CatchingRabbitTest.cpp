#include <gtest/gtest.h>

#include <algorithm>

#include "CatchFixture.h"
#include "Collider.h"

namespace farm {
namespace {

const Quat kFacingRight = Quat::Euler(0, 180, 0);

class CatchingRabbitTest : public testing::CatchFixture {
protected:
    void SetUp() override { OpenGame(); }

    Vec2 velocity() { return rabbit().rb->velocity(); }
    bool FacingRight() { return SameRotation(rabbit().object().rotation(), kFacingRight); }
    bool FacingLeft() { return SameRotation(rabbit().object().rotation(), Quat::Identity()); }
    void PointAt(float x) { MoveTo({x, Grip().y}); }

    // n catches in quick succession just after a drain turn: the score is then 5n.
    void QuickCatches(int n) {
        AfterDrainTurn();
        for (int i = 0; i < n; ++i) {
            Drop(RabbitAt().x, "apple", 0.2f);
            Frames(3);
        }
        ASSERT_TRUE(RunUntil([&] { return FruitInTheAir().empty(); }, 2));
        ASSERT_EQ(Score(), 5 * n);
    }
};

TEST_F(CatchingRabbitTest, HeldWithTheFingerStraightAboveTheRabbitStandsStillAndKeepsItsFacing) {
    const Vec3 start = RabbitAt();
    const size_t mark = events().Mark();
    Press(Grip());
    ASSERT_TRUE(rabbit().isMoving());
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        ASSERT_EQ(velocity().x, 0) << "frame " << i;
    }
    EXPECT_TRUE(SamePosition(RabbitAt(), start));
    EXPECT_TRUE(FacingLeft());
    EXPECT_FALSE(events().Contains("anim", "Rabbit Rabbit_Move", mark));
}

TEST_F(CatchingRabbitTest, TheRabbitRunsAfterTheFingerFacingItAndStopsWhenLetGo) {
    Press(Grip());
    PointAt(RabbitAt().x + 3);
    EXPECT_GT(velocity().x, 0.3f);
    Run(0.2);
    EXPECT_TRUE(FacingRight());
    EXPECT_TRUE(InState("Rabbit", "Rabbit_Move"));
    Run(1);
    EXPECT_NEAR(RabbitAt().x, 2, 0.01f) << "it catches up with the finger";

    PointAt(-4);
    Run(0.2);
    EXPECT_TRUE(FacingLeft());
    Release();
    EXPECT_EQ(velocity().x, 0);
    const float stoppedAt = RabbitAt().x;
    Run(1);
    EXPECT_EQ(RabbitAt().x, stoppedAt);
    EXPECT_TRUE(InState("Rabbit", "Rabbit_Idle")) << "the run ends with the step it was in";
}

struct EdgeCase {
    float pointer;  // far beyond the edge
    float edge;
    float inward;  // back inside the play area
};

class CatchRabbitEdgeTest : public CatchingRabbitTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(CatchRabbitEdgeTest, TheRabbitStaysInThePlayAreaAndLeavesTheEdgeAtOnce) {
    const EdgeCase c = GetParam();
    Press(Grip());
    PointAt(c.pointer);
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        ASSERT_GE(RabbitAt().x, FruitDropper::kLeft) << "frame " << i;
        ASSERT_LE(RabbitAt().x, FruitDropper::kRight) << "frame " << i;
    }
    EXPECT_EQ(RabbitAt().x, c.edge);
    EXPECT_EQ(velocity().x, 0) << "no pulling against the edge";

    PointAt(c.inward);
    EXPECT_NE(velocity().x, 0) << "off the edge in the very next frame";
    Frames(1);
    EXPECT_NE(RabbitAt().x, c.edge);
}

INSTANTIATE_TEST_SUITE_P(LeftAndRight, CatchRabbitEdgeTest,
                         ::testing::Values(EdgeCase{-12, FruitDropper::kLeft, 0},
                                           EdgeCase{10, FruitDropper::kRight, 0}));

struct FlickCase {
    float towards;          // where the finger sweeps, far beyond an edge
    double slowFrame;       // a frame this long (a busy phone), clamped by the engine as any other
    bool sweepInSlowFrame;  // the sweep arrives in the slow frame too, with the lift
};

class CatchFlickTest : public CatchingRabbitTest, public ::testing::WithParamInterface<FlickCase> {};

// A finger that sweeps and lifts while the phone is slow: the rabbit was running fast when the
// long frame came, and the lift is handled only after the bodies have moved.
TEST_P(CatchFlickTest, AFlickDuringASlowFrameLeavesTheRabbitInsideThePlayArea) {
    const FlickCase c = GetParam();
    Press(Grip());
    finger.MoveTo(engine(), {c.towards, Grip().y});
    if (!c.sweepInSlowFrame) Frames(1);
    finger.Up(engine());
    for (int i = 0; i < 3; ++i) {
        engine().Frame(c.slowFrame);
        ASSERT_GE(RabbitAt().x, FruitDropper::kLeft) << "slow frame " << i;
        ASSERT_LE(RabbitAt().x, FruitDropper::kRight) << "slow frame " << i;
    }
    EXPECT_EQ(velocity().x, 0) << "let go, it stands";

    // And the child can take it back where it stands.
    Press(Grip());
    PointAt(RabbitAt().x + (c.towards < 0 ? 2 : -2));
    Run(0.5);
    EXPECT_TRUE(rabbit().isMoving());
    EXPECT_GT(RabbitAt().x, FruitDropper::kLeft);
    EXPECT_LT(RabbitAt().x, FruitDropper::kRight);
}

INSTANTIATE_TEST_SUITE_P(LongFramesBothWays, CatchFlickTest,
                         ::testing::Values(FlickCase{-12, 0.1, false}, FlickCase{-12, 0.2, false},
                                           FlickCase{-20, 1.0 / 3, false}, FlickCase{20, 1.0 / 3, false},
                                           FlickCase{-20, 10, false}, FlickCase{15, 0.2, false},
                                           FlickCase{-20, 1.0 / 3, true}));

// A durian on the rabbit costs its points and cannot be caught any more, but what the child
// sees is a bump laughed off: a wince and a wobble with a soft "oops", never a red flash, and
// the durian bouncing off the rabbit's head, away from it, until it is gone.
TEST_F(CatchingRabbitTest, ADurianOnTheRabbitBouncesOffWithAnOopsAndIsGoneBeforeItCouldBeCaught) {
    for (float side : {0.6f, -0.6f}) {
        OpenGame();
        QuickCatches(2);
        const size_t mark = events().Mark();
        Object& durian = Drop(RabbitAt().x + side, "durian", 3);
        Handle<Object> falling = &durian;
        ASSERT_TRUE(RunUntil([&] { return Hits(mark) == 1; }, 2));
        EXPECT_TRUE(events().Contains("anim", "Rabbit Rabbit_Damaged", mark));
        EXPECT_EQ(Score(), 5);
        const SpriteRenderer& body = *Find("Rabbit")->Find("Figure/Body")->GetComponent<SpriteRenderer>();
        EXPECT_EQ(body.sprite.name, "rabbit_wince");
        Frames(1);
        EXPECT_FALSE(falling) << "the durian is taken away";

        Object* bounce = Find("DurianBounce(Clone)");
        ASSERT_TRUE(bounce) << "its picture bounces off";
        EXPECT_EQ(bounce->GetComponent<SpriteRenderer>()->sprite.name, "durian");
        EXPECT_EQ(bounce->GetComponent<Collider>(), nullptr) << "a picture only: nothing catches it";
        EXPECT_NE(bounce->tag, "Fruit");
        const Vec3 hitAt = bounce->position();
        Handle<Object> flying = bounce;
        bool tinted = false;
        for (int i = 0; i < 60; ++i) {
            tinted = tinted || body.color.g < 1 || body.color.b < 1;
            Frames(1);
            if (i == 12) {
                ASSERT_TRUE(flying);
                EXPECT_GT((flying->position().x - hitAt.x) * side, 0.3f) << side << ": away from the rabbit";
                EXPECT_GT(flying->position().y, hitAt.y) << side << ": up off its head";
            }
        }
        EXPECT_FALSE(tinted) << "no red flash";
        EXPECT_FALSE(flying) << "gone within a second";
        EXPECT_TRUE(InState("Rabbit", "Rabbit_Idle")) << "and the rabbit stands at ease again";
        EXPECT_EQ(Catches(mark), 0u);
        EXPECT_NE(Slot(2), "durian");
    }
}

TEST_F(CatchingRabbitTest, TwoDuriansInASecondCostFiveEachAndTheRabbitRecoversOneSecondAfterTheFirst) {
    Press(Grip());
    QuickCatches(3);
    const float x = RabbitAt().x;
    Drop(x, "durian");
    ASSERT_TRUE(RunUntil([&] { return Hits() == 1; }, 1));
    const double firstHit = engine().time();
    EXPECT_EQ(Score(), 10);

    PointAt(x + 3);  // the child pulls at once
    Drop(x, "durian");
    ASSERT_TRUE(RunUntil([&] { return Hits() == 2; }, 1));
    const double secondHit = engine().time();
    EXPECT_LT(secondHit - firstHit, 1);
    EXPECT_EQ(Score(), 5);

    ASSERT_TRUE(RunUntil([&] { return RabbitAt().x != x; }, 2));
    const double movedAfter = engine().time() - firstHit;
    EXPECT_GE(movedAfter, 1.0) << "hurt, it cannot move even while held";
    EXPECT_LT(movedAfter, 1.1) << "but it runs again a second after the first hit";
    EXPECT_LT(engine().time(), secondHit + 1);
}

struct FallCase {
    const char* fruit;
    float offset;  // from the middle of the rabbit
    bool caught, hurts;
};

class CatchZoneTest : public CatchingRabbitTest, public ::testing::WithParamInterface<FallCase> {};

// The basket is narrower than the rabbit and lies within its reach, so whatever falls into the
// basket has touched the rabbit: a durian can only ever hurt, never count as a catch.
TEST_P(CatchZoneTest, FruitInTheBasketIsCaughtAndADurianAnywhereOnTheRabbitHurts) {
    const FallCase c = GetParam();
    Drop(RabbitAt().x + c.offset, c.fruit, 3);
    ASSERT_TRUE(RunUntil([&] { return FruitInTheAir().empty(); }, 4));
    EXPECT_EQ(Catches(), c.caught ? 1u : 0u);
    EXPECT_EQ(Hits(), c.hurts ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    AcrossTheRabbit, CatchZoneTest,
    ::testing::Values(FallCase{"apple", 0, true, false}, FallCase{"pear", -1.3f, true, false},
                      FallCase{"apple", 1.5f, false, false}, FallCase{"durian", 0, false, true},
                      FallCase{"durian", 1.3f, false, true}, FallCase{"durian", -1.5f, false, true},
                      FallCase{"durian", 1.7f, false, false}));

struct HintCase {
    float rabbitX;
    float left, right;  // where the marker turns
};

class CatchHintTest : public CatchingRabbitTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(CatchHintTest, AfterFiveIdleSecondsAMarkerSwingsAcrossTheRabbitUntilTheNextTouch) {
    const HintCase c = GetParam();
    Press(Grip());
    PointAt(c.rabbitX);
    Run(6);
    EXPECT_FALSE(Find("Hint(Clone)")) << "no hint while the rabbit is held";
    Release();
    const size_t mark = events().Mark();
    Run(4.9);
    ASSERT_FALSE(Find("Hint(Clone)"));
    ASSERT_TRUE(RunUntil([&] { return Find("Hint(Clone)") != nullptr; }, 0.2));
    const Object& marker = *Find("Hint(Clone)");
    EXPECT_TRUE(SamePosition(marker.position(), RabbitAt())) << "it starts at the rabbit";

    float least = marker.position().x, most = least;
    for (int i = 0; i < 60 * 8; ++i) {
        Frames(1);
        least = std::min(least, marker.position().x);
        most = std::max(most, marker.position().x);
    }
    EXPECT_NEAR(least, c.left, 0.07f);
    EXPECT_NEAR(most, c.right, 0.07f);
    EXPECT_FALSE(events().Contains("anim", "Rabbit Rabbit_StartSleep", mark)) << "no sleep in this game";

    Press({3, 3});
    Frames(1);
    EXPECT_FALSE(Find("Hint(Clone)"));
}

INSTANTIATE_TEST_SUITE_P(InTheMiddleAndAtTheEdges, CatchHintTest,
                         ::testing::Values(HintCase{-1, -5, 3}, HintCase{-6, -7, -2}, HintCase{4, 0, 5}));

}  // namespace
}  // namespace farm
