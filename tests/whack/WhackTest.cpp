// Whack-a-rabbit through taps on the real scene: the score and its drain, the bunnies' lives,
// one bunny per colour, the win at more than 100 points, and the bot that wins it.
#include <map>

#include "AppFixture.h"
#include "GloveSight.h"
#include "PoppingBunny.h"
#include "SpriteRenderer.h"
#include "WhackBot.h"
#include "WhackManager.h"
#include "WhackWinParty.h"

namespace farm {
namespace {

using testing::AppFixture;

// Starts the scene afresh for each test, then moves it on with taps, by writing the score straight
// into the manager, or by letting frames pass. Checks read the live objects and the engine's event
// log; a mark taken before an action limits the counts and times to what was logged after it. The
// lookups search the scene anew at each call and hand out plain pointers, so a test that outlasts
// a bunny keeps a Handle, which turns false once the bunny is gone.
class WhackTest : public AppFixture {
protected:
    // The half second gives the first bunnies time to be created; the escape test expects a pink
    // one as soon as its body starts.
    void SetUp() override {
        StartApp("MiniGame9");
        Run(0.5);
    }
    WhackManager& game() { return *WhackManager::instance; }
    std::vector<PoppingBunny*> Bunnies() { return engine().FindAll<PoppingBunny>(); }
    // Null while the colour has no bunny, as in the gap between one leaving and the next coming,
    // so the waits below test the pointer before they ask for its state.
    PoppingBunny* BunnyOfColour(int index) {
        for (PoppingBunny* b : Bunnies())
            if (b->index == index) return b;
        return nullptr;
    }
    bool IsIn(const PoppingBunny& bunny, const char* state) {
        return bunny.GetComponent<Animator>()->IsInState(state);
    }
    // The point 0.2 above the bunny's position, used both as the place to tap and to tell which
    // bunny the glove is on.
    Vec2 Body(const PoppingBunny& bunny) { return bunny.object().position().xy() + Vec2{0, 0.2f}; }
    bool ProgressShown() { return game().slider->object().activeSelf(); }
};

struct ThresholdCase {
    int score;
    bool wins;
};

class WinThresholdTest : public WhackTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(WinThresholdTest, TheGameIsWonPastOneHundred) {
    game().score = GetParam().score;
    // The score was written directly, so it takes a frame for the manager to notice it and update
    // the win state and the bar.
    Frame();
    EXPECT_EQ(game().isGameOver(), GetParam().wins);
    EXPECT_EQ(ProgressShown(), !GetParam().wins);
    if (!GetParam().wins) {
        EXPECT_FLOAT_EQ(game().slider->value(), 1.0f);
    }
}

// The two cases sit on either side of the limit: 100 fills the bar and play goes on, 101 wins and
// hides it. The suffix must be unique and alphanumeric for the test framework, giving Score100 and
// Score101.
INSTANTIATE_TEST_SUITE_P(Scores, WinThresholdTest,
                         ::testing::Values(ThresholdCase{100, false}, ThresholdCase{101, true}),
                         [](const auto& info) { return "Score" + std::to_string(info.param.score); });

TEST_F(WhackTest, TheScoreDrainsAPointEveryTwoSecondsDownToFour) {
    game().score = 6;
    Run(2);
    EXPECT_EQ(game().score, 5);
    EXPECT_FLOAT_EQ(game().slider->value(), 0.05f) << "the bar follows the drain";
    Run(2);
    EXPECT_EQ(game().score, 4);
    // Ten more seconds would take five more points at the usual pace, so a drain without a floor
    // would show here.
    Run(10);
    EXPECT_EQ(game().score, 4) << "four or less stays";
    EXPECT_FLOAT_EQ(game().slider->value(), 0.04f);
}

TEST_F(WhackTest, TwoQuickTapsOnOneBunnyScoreOnce) {
    ASSERT_TRUE(RunUntil([&] { return BunnyOfColour(1) && IsIn(*BunnyOfColour(1), "Up"); }, 3));
    PoppingBunny& pink = *BunnyOfColour(1);
    const int before = game().score;
    const size_t mark = engine().events().Mark();
    TapWorld(Body(pink));
    // The bunny is still there for the second tap. If that tap counted too, the score would rise
    // by 8 and the log would hold two bonks.
    TapWorld(Body(pink));
    EXPECT_EQ(game().score, before + 4);
    EXPECT_EQ(Count("sfx", "bonk", mark), 1u);
    EXPECT_EQ(Count("anim", "BunnyPink(Clone) Whack", mark), 1u);
}

// A whacked bunny laughs it off: its giggling face and a giggle with the bonk, then down it ducks.
TEST_F(WhackTest, AWhackedBunnyGigglesAndDucksIntoItsHole) {
    ASSERT_TRUE(RunUntil([&] { return BunnyOfColour(3) && IsIn(*BunnyOfColour(3), "Up"); }, 3));
    PoppingBunny& brown = *BunnyOfColour(3);
    const Object& hole = *brown.object().parent();
    const size_t mark = engine().events().Mark();
    TapWorld(Body(brown));
    Frame();
    EXPECT_EQ(Count("sfx", "giggle", mark), 1u);
    // Equal times mean that both sounds were logged in the same frame.
    EXPECT_EQ(TimeOf("sfx", "giggle", mark), TimeOf("sfx", "bonk", mark));
    EXPECT_EQ(brown.object().Find("Body")->GetComponent<SpriteRenderer>()->sprite.name, "bunny_brown_giggle");
    // The limit stays under the second or so that a whacked bunny lasts, so the reference to it is
    // still good while the condition reads it.
    ASSERT_TRUE(RunUntil([&] { return brown.object().position().y < hole.position().y - 1; }, 0.9))
        << "it ducks into its hole";
}

// Up out of its hole, a bunny's picture ends (1.2 under its centre) below the inner edge of the
// hole's front lip (0.36 under the hole's centre), which hides where it is cut off.
TEST_F(WhackTest, TheBottomEdgeOfABunnyThatIsUpIsHiddenByItsHolesLip) {
    for (int colour = 1; colour <= 3; ++colour) {
        ASSERT_TRUE(RunUntil([&] { return BunnyOfColour(colour) && IsIn(*BunnyOfColour(colour), "Up"); }, 5));
        const PoppingBunny& bunny = *BunnyOfColour(colour);
        const float edge = bunny.object().Find("Body")->position().y - 1.2f;
        // With the hole's centre at 0, the body's centre must be below 0.84, since 0.84 - 1.2 =
        // -0.36.
        EXPECT_LT(edge, bunny.object().parent()->position().y - 0.36f) << "colour " << colour;
    }
}

TEST_F(WhackTest, EachColourHasOneBunnyAtATimeAndAllThreeComeUpTogether) {
    bool threeUp = false;
    // Checks every frame for 20 seconds, so that even a one-frame duplicate is caught.
    for (int frame = 0; frame < 20 * kFps; ++frame) {
        std::map<int, int> perColour;
        int up = 0;
        for (PoppingBunny* b : Bunnies()) {
            ++perColour[b->index];
            up += IsIn(*b, "Up");
            EXPECT_EQ(b->object().parent()->childCount(), 1) << "one bunny to a hole";
        }
        // The map holds just the colours present in this frame, so a colour between two bunnies
        // passes.
        for (const auto& [colour, count] : perColour) ASSERT_LE(count, 1) << "colour " << colour;
        threeUp = threeUp || up == 3;
        Frame();
    }
    EXPECT_TRUE(threeUp);
}

TEST_F(WhackTest, ABunnyLeftAloneEscapesAndItsColourComesBack) {
    // The wait below ends when this bunny is destroyed, which a plain pointer could not tell.
    const Handle<PoppingBunny> pink = BunnyOfColour(1);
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
    ASSERT_TRUE(RunUntil([&] { return BunnyOfColour(3) && IsIn(*BunnyOfColour(3), "Hidden"); }, 6));
    const Handle<PoppingBunny> brown = BunnyOfColour(3);
    const int before = game().score;
    TapWorld(Body(*brown));
    // The tap itself moves the clock on, so the press is dated one frame back.
    const double pressed = engine().time() - kFrame;
    EXPECT_EQ(game().score, before + 4);
    EXPECT_TRUE(brown->whacked);
    ASSERT_TRUE(RunUntil([&] { return !brown; }, 2));
    EXPECT_NEAR(engine().time() - pressed, 1.0, 2 * kFrame);
    EXPECT_GE(Count("anim", "BunnyBrown(Clone) Jump"), 1u) << "it still jumps at its 1 s mark";
}

TEST_F(WhackTest, AfterTheWinNothingComesUpAndTheGameLeavesForTheMenu) {
    // Three bunnies, one to a colour, mean that colour 2 exists, so it can be dereferenced here.
    // They also make the single bunny left after the win prove that two vanished.
    ASSERT_TRUE(RunUntil([&] { return Bunnies().size() == 3 && IsIn(*BunnyOfColour(2), "Up"); }, 3));
    TapWorld(Body(*BunnyOfColour(2)));
    const Handle<PoppingBunny> whacked = BunnyOfColour(2);
    const size_t mark = engine().events().Mark();
    // Set after the tap, so the whack's own points do not change the total checked later.
    game().score = 101;
    Frame();
    EXPECT_TRUE(game().isGameOver());
    EXPECT_FALSE(ProgressShown());
    ASSERT_EQ(Bunnies().size(), 1u) << "the unhit bunnies vanish at once";
    EXPECT_EQ(Bunnies().front(), whacked.get()) << "a whacked one finishes its own fall";

    const double won = engine().time();
    Run(1);
    EXPECT_TRUE(engine().activeScene().FindObject("Confetti"));
    EXPECT_DOUBLE_EQ(TimeOf("sfx", "win", mark), won + 1.0);
    // This makes 3.5 s since the win: long enough for the drain to have taken a point, yet before
    // the 4 s mark at which the game starts to leave and its objects go.
    Run(2.5);
    EXPECT_TRUE(Bunnies().empty()) << "no bunny comes up after the win";
    EXPECT_EQ(game().score, 101) << "the drain has stopped";
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 2));
    EXPECT_DOUBLE_EQ(TimeOf("anim", "GameManager CutIn", mark), won + 4.0);
}

TEST_F(WhackTest, TheWinFillsTheEmptiedMeadowWithACheeringRabbitAndBurstsOfPaper) {
    Object* confetti = game().confetti.get();
    game().score = 101;
    Frame();
    ASSERT_NE(confetti, nullptr);
    ASSERT_TRUE(RunUntil([&] { return confetti->activeInHierarchy(); }, 1.5));
    EXPECT_TRUE(Bunnies().empty()) << "the holes' bunnies have vanished";

    Object* figure = confetti->Find("Cheer/Figure");
    ASSERT_NE(figure, nullptr);
    ASSERT_TRUE(figure->activeInHierarchy());
    EXPECT_EQ(figure->GetComponent<SpriteRenderer>()->sprite.name, "rabbit_win");
    // Extremes beyond any real height, so the first frame sets both.
    float lowest = 1e9f, highest = -1e9f;
    std::vector<Object*> pieces;
    for (Object* burst : confetti->Find("Bursts")->children())
        for (Object* piece : burst->children()) pieces.push_back(piece);
    EXPECT_EQ(pieces.size(), size_t(kWinPartyBursts * kWinPartyBurstPieces));
    size_t flying = 0;
    for (double t = 0; t < 1.0; t += kFrame) {
        Frame();
        const Vec2 at = figure->position().xy();
        lowest = std::min(lowest, at.y), highest = std::max(highest, at.y);
        // The figure's half width of 1.3 is taken off the view's half width of 9.6, so its centre
        // must stay within 8.3 of the middle. In the same way, 1.6 off 5.4 keeps its height within
        // 3.8.
        EXPECT_LT(std::abs(at.x), 9.6f - 1.3f) << "inside the design view";
        EXPECT_GT(at.y - 1.6f, -5.4f);
        EXPECT_LT(at.y + 1.6f, 5.4f);
    }
    EXPECT_GT(highest - lowest, 0.5f) << "it jumps for joy";
    // Half way through the party every burst has popped: its pieces are out and away from
    // where they popped.
    Run(0.6);
    // A piece's local position is measured from its burst, so its length is how far it has flown,
    // wherever the burst stands.
    for (Object* piece : pieces)
        if (piece->activeInHierarchy() && piece->localPosition.xy().Length() > 1.5f) ++flying;
    EXPECT_GE(flying, pieces.size() / 3) << "the last burst is in the air";
}

TEST_F(WhackTest, TheBotWinsByTapsAlone) {
    std::unique_ptr<Bot> bot = MakeWhackBot();
    const size_t mark = engine().events().Mark();
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition runs as the frames pass, so the bot gets its turns from inside the
            // wait.
            bot->Act(engine());
            return sceneName() == "Menu";
        },
        120))
        << bot->Trouble();
    // At 4 points a whack, 25 make exactly 100, which does not win yet; the drain can only raise
    // the number needed.
    EXPECT_GE(Count("sfx", "bonk", mark), 26u) << "over 100 points is 26 whacks at the least";
    EXPECT_EQ(Count("sfx", "win", mark), 1u);
}

// An idle child is shown a glove tapping a bunny that is up, then the next one up as each goes
// down; tapping where it taps whacks the bunny.
TEST_F(WhackTest, AfterFiveIdleSecondsAGloveTapsEachBunnyThatComesUp) {
    // Null when no glove shows or no raised bunny's body is within 1 unit of its fingertip. Each
    // call looks again, as glove and bunnies both change.
    auto under = [&]() -> PoppingBunny* {
        const std::optional<Vec2> tip = testing::GloveTip(engine());
        for (PoppingBunny* b : Bunnies())
            if (tip && b->isUp() && (Body(*b) - *tip).Length() < 1) return b;
        return nullptr;
    };
    // With the half second of the set-up this makes 4.9 s without a tap, just short of the five.
    Run(4.4);
    EXPECT_FALSE(testing::GloveTip(engine()));
    ASSERT_TRUE(RunUntil([&] { return under() != nullptr; }, 4)) << "on a bunny that is up";
    const Handle<Object> first = &under()->object();
    ASSERT_TRUE(RunUntil([&] { return under() && &under()->object() != first.get(); }, 6))
        << "then on the next";
    // The glove may be out of sight for a moment, so up to 60 frames are allowed for it to show
    // before its tip is read.
    for (int i = 0; i < 60 && !testing::GloveTip(engine()); ++i) Frame();
    PoppingBunny* bunny = under();
    ASSERT_TRUE(bunny);
    const size_t mark = engine().events().Mark();
    // Taps at the fingertip rather than at the bunny's body, which shows that copying the glove is
    // enough to score.
    TapWorld(*testing::GloveTip(engine()));
    EXPECT_TRUE(bunny->whacked);
    EXPECT_EQ(Count("sfx", "bonk", mark), 1u);
    EXPECT_FALSE(testing::GloveTip(engine())) << "the tap takes it away";
}

}  // namespace
}  // namespace farm
