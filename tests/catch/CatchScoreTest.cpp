/*
 * Checks the catch game's score through the bar and the event log, with each fruit dropped by the
 * test itself under a quiet sky. A catch adds 5, a durian takes 5 and a drain turn takes 1, so
 * most tests first line themselves up just after a drain turn, to know how many turns fall within
 * their steps. The cases cover the floor of the score, the fruit shown in the basket, a miss, and
 * both sides of the win at 100.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CatchFixture.h"

namespace farm {
namespace {

class CatchScoreTest : public testing::CatchFixture {
protected:
    void SetUp() override { OpenGame(); }

    // Brings the score to 4 (a catch drained once) or 5 (a catch just after a drain turn), with
    // the next drain turn still almost 2 s away.
    void ReachScore(int score) {
        // One catch gives 5 and the drain turn makes it 4. The turn awaited after this block
        // leaves 4 alone, and only renews the wait until the next one.
        if (score == 4) {
            Feed();
            AfterDrainTurn();
            ASSERT_EQ(Score(), 4);
        }
        AfterDrainTurn();
        if (score == 5) Feed();
        ASSERT_EQ(Score(), score);
    }
};

struct FloorCase {
    int score;
    bool durian;  // a durian hit; otherwise a drain turn
    int expected;
};

class CatchScoreFloorTest : public CatchScoreTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(CatchScoreFloorTest, NeitherTheDrainNorADurianTakesTheScoreBelowZero) {
    const FloorCase c = GetParam();
    ReachScore(c.score);
    // Hits are counted from this mark on, so the durian must land after the starting score was
    // reached.
    const size_t mark = events().Mark();
    if (c.durian) {
        Feed("durian");
        ASSERT_EQ(Hits(mark), 1u);
    } else {
        AfterDrainTurn();
    }
    EXPECT_EQ(Score(), c.expected);
    // Two more turns show that the floor holds: a score of 4 stays 4, and 0 stays 0.
    AfterDrainTurn();
    AfterDrainTurn();
    EXPECT_EQ(Score(), c.expected) << "below 5 the score rests where it is";
}

// Both losses apply from 5 upwards: at 5 a durian leaves 0 and a drain turn leaves 4, while at 4
// neither takes anything.
INSTANTIATE_TEST_SUITE_P(AtFourAndFive, CatchScoreFloorTest,
                         ::testing::Values(FloorCase{4, false, 4}, FloorCase{4, true, 4},
                                           FloorCase{5, true, 0}, FloorCase{5, false, 4}));

// The catches show in the basket the rabbit holds in its paws: in front of its tummy, below
// its face, going wherever the rabbit goes.
TEST_F(CatchScoreTest, TheLastThreeCatchesShowInTurnInTheBasketInTheRabbitsPaws) {
    // All seven differ, so a slot's picture tells which catch filled it, and seven catches take
    // the three slots round more than twice.
    const std::vector<std::string> fruit = {"apple", "banana", "grape",     "mango",
                                            "pear",  "orange", "strawberry"};
    for (size_t i = 0; i < fruit.size(); ++i) {
        Feed(fruit[i]);
        ASSERT_EQ(Catches(), i + 1);
        EXPECT_TRUE(InState("Rabbit", "Rabbit_Happy")) << "a hop for joy";
        EXPECT_EQ(events().Count("anim", "Basket Cheer"), i + 1) << "and the basket rocks, every time";
        // The slots are filled in a ring. The fourth catch (i = 3, mango) replaces the apple in
        // slot 0, while slots 1 and 2 still show banana and grape.
        EXPECT_EQ(Slot(static_cast<int>(i % 3)), fruit[i]) << "catch " << i + 1;
        if (i >= 2) {
            EXPECT_EQ(Slot(static_cast<int>((i + 1) % 3)), fruit[i - 2]) << "the catch two before stays";
            EXPECT_EQ(Slot(static_cast<int>((i + 2) % 3)), fruit[i - 1]);
        }
    }

    // Read from the body's own renderer, so the slots are compared with the order the scene really
    // gives it.
    const int bodyOrder = Find("Rabbit")->Find("Figure/Body")->GetComponent<SpriteRenderer>()->sortingOrder;
    auto expectInThePaws = [&](const char* when) {
        for (const auto& slot : game().catchSlots) {
            const Vec3 off = slot->object().position() - RabbitAt();
            EXPECT_LT(std::fabs(off.x), 1.1f) << when << ": across the rabbit's tummy";
            EXPECT_GT(off.y, 0.3f) << when << ": above its feet";
            EXPECT_LT(off.y, 1.4f) << when << ": below its face";
            EXPECT_GT(slot->sortingOrder, bodyOrder) << when << ": in front of the rabbit";
        }
    };
    Run(1);
    expectInThePaws("standing");
    // The finger takes hold at the grip point and moves 4 to the right; a second later the rabbit
    // must have passed x = 2, so the slots are checked after a real move.
    Press(Grip());
    finger.MoveTo(engine(), Grip() + Vec2{4, 0});
    Run(1);
    EXPECT_GT(RabbitAt().x, 2);
    expectInThePaws("after a run");
}

TEST_F(CatchScoreTest, AFruitThatMissesTheRabbitIsClearedAwayUncounted) {
    // Five units to the side is well clear of the rabbit, so the fruit can only fall past it.
    Drop(RabbitAt().x + 5, "apple");
    ASSERT_TRUE(RunUntil([&] { return FruitInTheAir().empty(); }, 4)) << "the fruit left the play area";
    EXPECT_EQ(Catches(), 0u);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(Slot(0), "");
    EXPECT_FALSE(events().Contains("anim", "Rabbit Rabbit_Happy"));
}

TEST_F(CatchScoreTest, TheGameIsWonInTheFrameTheScoreReachesOneHundredAndNotBefore) {
    // Twenty fruit in quick succession (one every 3 frames), all caught between two drain turns: 0, 5, ...,
    // 95, 100.
    AfterDrainTurn();
    // -1 stands for no win yet and keeps the loop going; the 300 frames bound it if the win never
    // comes.
    int catchesAtWin = -1, scoreBefore = -1;
    for (int frame = 0; frame < 60 * 5 && catchesAtWin < 0; ++frame) {
        if (frame % 3 == 0 && frame < 3 * 20) Drop(RabbitAt().x, "apple", 0.2f);
        // Score and mark are both taken before the frame runs, so a win found after it belongs to
        // this very frame and can be set against the score just before, 95.
        const int before = Score();
        const size_t mark = events().Mark();
        Frames(1);
        if (events().Contains("log", "awal", mark)) {
            catchesAtWin = static_cast<int>(Catches());
            scoreBefore = before;
            EXPECT_EQ(Score(), 100) << "the bar is full in the frame of the win";
        } else {
            ASSERT_LT(Score(), 100) << "a full bar wins at once";
        }
    }
    EXPECT_EQ(catchesAtWin, 20) << "twenty clean catches make a hundred";
    EXPECT_EQ(scoreBefore, 95);
    EXPECT_EQ(events().Count("log", "awal"), 1u) << "the win plays once";
}

// The near side of the limit: 19 catches of 5 make 95. Starting just after a drain turn matters,
// since a turn among the catches would leave less than 95.
TEST_F(CatchScoreTest, NineteenCatchesAreNotEnough) {
    AfterDrainTurn();
    for (int i = 0; i < 19; ++i) {
        Drop(RabbitAt().x, "apple", 0.2f);
        Frames(3);
    }
    ASSERT_TRUE(RunUntil([&] { return FruitInTheAir().empty(); }, 2));
    EXPECT_EQ(Catches(), 19u);
    EXPECT_EQ(Score(), 95);
    EXPECT_FALSE(events().Contains("log", "awal"));
    EXPECT_FALSE(game().gameOver);
}

}  // namespace
}  // namespace farm
