// The shared helper rules the games depend on, to the letter.
#include <gtest/gtest.h>

#include <set>

#include "Random.h"
#include "VectorMath.h"

namespace farm {
namespace {

// Each test calls the shared math and random helpers directly, with no engine, and pins the edge a
// caller leans on: where a range stops, when a step lands, how near counts as equal, which way a
// turn goes. The tests share no state and can run in any order.
TEST(HelpersTest, RandomRangesAndSeeds) {
    Random r(42);
    std::set<int> ints;
    // With four possible values, 2000 draws make it all but certain that each turns up, which the
    // exact set comparison below needs.
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        ints.insert(v);
        const float f = r.Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_EQ(ints, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(r.Range(5, 5), 5) << "an empty range gives its minimum";
    EXPECT_EQ(Random(9).Next(), Random(9).Next());
    EXPECT_NE(Random(9).Next(), Random(10).Next());
}

TEST(HelpersTest, MoveTowardsLandsExactlyOnACloserTarget) {
    // The target is 0.5 away, so the first step just reaches it and the second would overshoot;
    // both must give the target itself.
    EXPECT_EQ(MoveTowards({0, 0}, {0.3f, 0.4f}, 0.5f), (Vec3{0.3f, 0.4f}));
    EXPECT_EQ(MoveTowards({0, 0}, {0.3f, 0.4f}, 1.0f), (Vec3{0.3f, 0.4f}));
    const Vec3 step = MoveTowards({0, 0}, {3, 4}, 1);
    EXPECT_NEAR(step.x, 0.6f, 1e-6f);
    EXPECT_NEAR(step.y, 0.8f, 1e-6f);
}

TEST(HelpersTest, PositionsAndRotationsCountAsEqualWithinTheirTolerances) {
    struct Case {
        Vec3 a, b;
        bool same;
    };
    for (const Case& c : {Case{{0, 0}, {0, 0}, true}, Case{{0, 0}, {0.000009f, 0}, true},
                          Case{{0, 0}, {0.000011f, 0}, false}, Case{{1, 2, 3}, {1, 2, 3.1f}, false}})
        EXPECT_EQ(SamePosition(c.a, c.b), c.same) << c.b.x << "," << c.b.z;

    EXPECT_TRUE(SameRotation(Quat::Euler(0, 0, 30), Quat::Euler(0, 0, 30.01f)));
    EXPECT_FALSE(SameRotation(Quat::Euler(0, 0, 30), Quat::Euler(0, 0, 31)));
}

TEST(HelpersTest, SlerpTakesTheShorterArc) {
    const Quat from = Quat::Euler(0, 0, 170);
    const Quat to = Quat::Euler(0, 0, -170);  // 20 degrees away through 180, not 340
    const Quat half = Slerp(from, to, 0.5f);
    EXPECT_NEAR(std::fabs(half.ZAngleDegrees()), 180, 0.01f);
    EXPECT_TRUE(SameRotation(Slerp(from, to, 0), from));
    const Quat end = Slerp(from, to, 1);
    // The dot of from and to is about -0.985, so the shorter arc ends at the negated to: the same
    // rotation, with a dot near -1.
    EXPECT_GT(std::fabs(end.Dot(to)), 0.999999f);
    EXPECT_LT(end.Dot(to), 0) << "it keeps the sign its shorter arc produced";
}

}  // namespace
}  // namespace farm
