// Whack-a-rabbit through taps on the real scene: the score and its drain, the bunnies' lives,
// one bunny per colour, the win at more than 100 points, and the bot that wins it.
#include <map>

#include "AppFixture.h"
#include "GloveSight.h"
#include "MG9Bot.h"
#include "MG9Manager.h"
#include "MG9RabbitManager.h"

namespace farm {
namespace {

using testing::AppFixture;

// Every test here begins half a second into the running scene, so times counted from the start
// include that half second. The helpers look the scene up afresh on each call and keep nothing
// between calls.
class WhackTest : public AppFixture {
protected:
    void SetUp() override {
        StartApp("MiniGame9");
        Run(0.5);
    }
    MG9Manager& game() { return *MG9Manager::instance; }
    std::vector<MG9RabbitManager*> Bunnies() { return engine().FindAll<MG9RabbitManager>(); }
    // Gives null while no bunny of that colour is out, so callers test the result before using it.
    // A bunny is destroyed when its turn ends, which is why tests that outlast one keep a Handle
    // and not this pointer.
    MG9RabbitManager* BunnyOfColour(int index) {
        for (MG9RabbitManager* b : Bunnies())
            if (b->index == index) return b;
        return nullptr;
    }
    bool IsIn(const MG9RabbitManager& bunny, const char* state) {
        return bunny.GetComponent<Animator>()->IsInState(state);
    }
    // The point to tap lies 0.2 above the object's own position.
    Vec2 Body(const MG9RabbitManager& bunny) { return bunny.object().position().xy() + Vec2{0, 0.2f}; }
    bool ProgressShown() { return game().slider->object().activeSelf(); }
};

struct ThresholdCase {
    int score;
    bool wins;
};

class WinThresholdTest : public WhackTest, public ::testing::WithParamInterface<ThresholdCase> {};

// The score is written straight into the game, and a single frame must be enough for it to be
// noticed. At 100 the bar is exactly full (100 / 100 = 1.0) and play goes on; at 101 the game is
// over and the bar is hidden.
TEST_P(WinThresholdTest, TheGameIsWonPastOneHundred) {
    game().score = GetParam().score;
    Frame();
    EXPECT_EQ(game().isGameOver(), GetParam().wins);
    EXPECT_EQ(ProgressShown(), !GetParam().wins);
    if (!GetParam().wins) {
        EXPECT_FLOAT_EQ(game().slider->value(), 1.0f);
    }
}

// The generator names the cases Score100 and Score101, so a failure shows which side of the limit
// broke. Names given to gtest this way must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Scores, WinThresholdTest,
                         ::testing::Values(ThresholdCase{100, false}, ThresholdCase{101, true}),
                         [](const auto& info) { return "Score" + std::to_string(info.param.score); });

// Any stretch of 2 s holds one tick of a 2 s drain, so the half second spent in SetUp does not
// matter: 6 becomes 5, then 4. The last 10 s would hold five more ticks if four were not the
// floor.
TEST_F(WhackTest, TheScoreDrainsAPointEveryTwoSecondsDownToFour) {
    game().score = 6;
    Run(2);
    EXPECT_EQ(game().score, 5);
    EXPECT_FLOAT_EQ(game().slider->value(), 0.05f) << "the bar follows the drain";
    Run(2);
    EXPECT_EQ(game().score, 4);
    Run(10);
    EXPECT_EQ(game().score, 4) << "four or less stays";
    EXPECT_FLOAT_EQ(game().slider->value(), 0.04f);
}

// The second tap lands while the whacked bunny is still in the scene, so it is the bunny's own
// state, not its absence, that must refuse it.
TEST_F(WhackTest, TwoQuickTapsOnOneBunnyScoreOnce) {
    ASSERT_TRUE(RunUntil([&] { return BunnyOfColour(1) && IsIn(*BunnyOfColour(1), "Up"); }, 3));
    MG9RabbitManager& pink = *BunnyOfColour(1);
    const int before = game().score;
    const size_t mark = engine().events().Mark();
    TapWorld(Body(pink));
    TapWorld(Body(pink));
    EXPECT_EQ(game().score, before + 4);
    EXPECT_EQ(Count("sfx", "bonk", mark), 1u);
    EXPECT_EQ(Count("anim", "BunnyPink(Clone) Whack", mark), 1u);
}

// Counts are rebuilt on each of the frames in 20 s. With at most one bunny to a colour, three in
// "Up" on one frame means three different colours; threeUp remembers that this happened at least
// once.
TEST_F(WhackTest, EachColourHasOneBunnyAtATimeAndAllThreeComeUpTogether) {
    bool threeUp = false;
    for (int frame = 0; frame < 20 * kFps; ++frame) {
        std::map<int, int> perColour;
        int up = 0;
        for (MG9RabbitManager* b : Bunnies()) {
            ++perColour[b->index];
            up += IsIn(*b, "Up");
            EXPECT_EQ(b->object().parent()->childCount(), 1) << "one bunny to a hole";
        }
        for (const auto& [colour, count] : perColour) ASSERT_LE(count, 1) << "colour " << colour;
        threeUp = threeUp || up == 3;
        Frame();
    }
    EXPECT_TRUE(threeUp);
}

TEST_F(WhackTest, ABunnyLeftAloneEscapesAndItsColourComesBack) {
    // The handle turns empty when the bunny is destroyed, which is how its end is noticed. About 1
    // s hidden, 1.5 s up and 1 s escaping make 3.5 s, well inside the 5 s limit.
    const Handle<MG9RabbitManager> pink = BunnyOfColour(1);
    ASSERT_TRUE(pink);
    ASSERT_TRUE(RunUntil([&] { return !pink; }, 5));
    const double jump = TimeOf("anim", "BunnyPink(Clone) Jump"),
                 escape = TimeOf("anim", "BunnyPink(Clone) Escape");
    EXPECT_NEAR(escape - jump, 1.5, 0.05) << "up for about 1.5 s";
    EXPECT_NEAR(engine().time() - escape, 1.0, 2 * kFrame) << "gone a second later";
    Frame();
    EXPECT_NE(BunnyOfColour(1), nullptr) << "the next pink bunny comes the frame after";
    EXPECT_LE(game().score, 4) << "an escape costs nothing and earns nothing";
}

TEST_F(WhackTest, ABunnyTappedBeforeItJumpsIsWhackedAllTheSame) {
    // Brown may be out already and past hiding, so 6 s leaves room for that one to go and the next
    // to arrive.
    ASSERT_TRUE(RunUntil([&] { return BunnyOfColour(3) && IsIn(*BunnyOfColour(3), "Hidden"); }, 6));
    const Handle<MG9RabbitManager> brown = BunnyOfColour(3);
    const int before = game().score;
    TapWorld(Body(*brown));
    // TapWorld moves the clock on before it returns; one frame is taken back to come near the
    // moment of the press, and the check below allows two frames either way.
    const double pressed = engine().time() - kFrame;
    EXPECT_EQ(game().score, before + 4);
    EXPECT_TRUE(brown->_isWhacked);
    ASSERT_TRUE(RunUntil([&] { return !brown; }, 2));
    EXPECT_NEAR(engine().time() - pressed, 1.0, 2 * kFrame);
    EXPECT_GE(Count("anim", "BunnyBrown(Clone) Jump"), 1u) << "it still jumps at its 1 s mark";
}

TEST_F(WhackTest, AfterTheWinNothingComesUpAndTheGameLeavesForTheMenu) {
    // All three must be out, or the drop to one bunny after the win would not show that the two
    // unhit ones were removed.
    ASSERT_TRUE(RunUntil([&] { return Bunnies().size() == 3 && IsIn(*BunnyOfColour(2), "Up"); }, 3));
    TapWorld(Body(*BunnyOfColour(2)));
    const Handle<MG9RabbitManager> whacked = BunnyOfColour(2);
    const size_t mark = engine().events().Mark();
    // Set after the tap, whose own points would otherwise be added on top of 101.
    game().score = 101;
    Frame();
    EXPECT_TRUE(game().isGameOver());
    EXPECT_FALSE(ProgressShown());
    ASSERT_EQ(Bunnies().size(), 1u) << "the unhit bunnies vanish at once";
    EXPECT_EQ(Bunnies().front(), whacked.get()) << "a whacked one finishes its own fall";

    // Everything after the win is timed from here: the sound at 1 s, the cut at 4 s and the menu
    // by 5.5 s at the latest.
    const double won = engine().time();
    Run(1);
    EXPECT_TRUE(engine().activeScene().FindObject("Confetti"));
    EXPECT_DOUBLE_EQ(TimeOf("sfx", "win", mark), won + 1.0);
    // By now 3.5 s have passed since the win, long enough for at least one drain tick to have
    // lowered 101 had it still been running.
    Run(2.5);
    EXPECT_TRUE(Bunnies().empty()) << "no bunny comes up after the win";
    EXPECT_EQ(game().score, 101) << "the drain has stopped";
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 2));
    EXPECT_DOUBLE_EQ(TimeOf("anim", "GameManager CutIn", mark), won + 4.0);
}

TEST_F(WhackTest, TheBotWinsByTapsAlone) {
    std::unique_ptr<Bot> bot = MakeMG9Bot();
    const size_t mark = engine().events().Mark();
    ASSERT_TRUE(RunUntil(
        [&] {
            // The bot acts once on each pass, before the scene is checked, so its taps mix with
            // the frames as a player's would.
            bot->Act(engine());
            return sceneName() == "Menu";
        },
        120))
        << bot->Trouble();
    // At 4 points a whack, 25 make exactly 100, which does not win; 26 make 104. The drain can
    // only raise the number needed.
    EXPECT_GE(Count("sfx", "bonk", mark), 26u) << "over 100 points is 26 whacks at the least";
    EXPECT_EQ(Count("sfx", "win", mark), 1u);
}

// An idle child is shown a glove tapping a bunny that is up, then the next one up as each goes
// down; tapping where it taps whacks the bunny.
TEST_F(WhackTest, AfterFiveIdleSecondsAGloveTapsEachBunnyThatComesUp) {
    // Finds the bunny that is up within one unit of the glove's tip, or null when there is no
    // glove or no such bunny near it.
    auto under = [&]() -> MG9RabbitManager* {
        const std::optional<Vec2> tip = testing::GloveTip(engine());
        for (MG9RabbitManager* b : Bunnies())
            if (tip && b->isUp() && (Body(*b) - *tip).Length() < 1) return b;
        return nullptr;
    };
    // With the 0.5 s from SetUp this makes 4.9 s without a touch, just short of the five.
    Run(4.4);
    EXPECT_FALSE(testing::GloveTip(engine()));
    ASSERT_TRUE(RunUntil([&] { return under() != nullptr; }, 4)) << "on a bunny that is up";
    // A handle, since this bunny may be destroyed before the glove reaches the next one; a plain
    // pointer could then match a new bunny made at the same address.
    const Handle<Object> first = &under()->object();
    ASSERT_TRUE(RunUntil([&] { return under() && &under()->object() != first.get(); }, 6))
        << "then on the next";
    // The tap below needs a tip to aim at, so up to 60 frames are allowed for one to be there.
    for (int i = 0; i < 60 && !testing::GloveTip(engine()); ++i) Frame();
    MG9RabbitManager* bunny = under();
    ASSERT_TRUE(bunny);
    const size_t mark = engine().events().Mark();
    TapWorld(*testing::GloveTip(engine()));
    EXPECT_TRUE(bunny->_isWhacked);
    EXPECT_EQ(Count("sfx", "bonk", mark), 1u);
    EXPECT_FALSE(testing::GloveTip(engine())) << "the tap takes it away";
}

}  // namespace
}  // namespace farm
