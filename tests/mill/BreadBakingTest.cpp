// The bread stage through the real scene and the real finger: the ingredients in their turn,
// the pour, the mixer and its timer, the dough's shapes and the oven, the rounds, the idle
// hint with the dozing rabbit, and the way back to the menu.
#include <cmath>

#include "Animator.h"
#include "AppFixture.h"
#include "BakingIngredient.h"
#include "BreadBakingBot.h"
#include "BreadBakingManager.h"
#include "CarryingRabbit.h"
#include "Collider.h"
#include "Dough.h"
#include "GloveSight.h"
#include "HandMixer.h"
#include "HintHand.h"
#include "MillFamily.h"
#include "Oven.h"
#include "SpriteRenderer.h"
#include "VectorMath.h"

namespace farm {
namespace {

using testing::AppFixture;

// Drives the stage with a finger, and each press, move and release runs a frame so that the game
// sees it. PourAll, MixFor, Bake and Serve make up one round and have to be called in that order,
// since each needs the step the one before leaves behind.
class BreadBakingTest : public AppFixture {
protected:
    void SetUp() override {
        StartApp(kBreadBakingScene);
        Run(0.5);
    }
    BreadBakingManager& stage() { return *BreadBakingManager::instance; }
    BakingIngredient& ingredient(int i) { return *stage().ingredients[static_cast<size_t>(i)]; }
    HandMixer& mixer() { return *stage().mixer; }
    Dough& dough() { return *stage().dough; }
    Oven& oven() { return *stage().oven; }
    Vec2 At(const Component& c) { return c.object().position().xy(); }
    Vec2 Bowl() { return stage().hintPoint->position().xy(); }
    const std::string& BowlPicture() { return stage().bowl->sprite.name; }
    const std::string& TaskPicture() { return stage().task->sprite.name; }

    void Press(Vec2 at) {
        _finger.Down(engine(), at);
        Frame();
    }
    // Starts from where the finger is now, turned from screen into world units, and covers an
    // equal part of the way in each frame. With 10 steps a move of 5 units goes 0.5 a frame; with
    // 1 step it arrives in a single frame.
    void MoveTo(Vec2 to, int steps = 10) {
        const Vec2 from = engine().ScreenToWorld(_finger.screenPosition());
        for (int i = 1; i <= steps; ++i) {
            _finger.MoveTo(engine(), from + (to - from) * (static_cast<float>(i) / steps));
            Frame();
        }
    }
    void Release() {
        _finger.Up(engine());
        Frame();
    }
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        MoveTo(to);
        Release();
    }
    void Pour(int i) {
        Drag(At(ingredient(i)), Bowl() + Vec2{0.7f, 0.4f});
        // A failed ASSERT leaves only this helper, not the test that called it: the failure is
        // recorded and the test runs on. The same holds for the other helpers that assert.
        ASSERT_TRUE(RunUntil([&] { return stage().step == i + 1; }, 3)) << "pour " << i;
    }
    void PourAll() {
        for (int i = 0; i < 4; ++i) Pour(i);
    }
    // Takes the mixer into the bowl and holds it there, sliding, for the given time.
    void MixFor(double seconds) {
        Press(At(mixer()));
        MoveTo(Bowl());
        for (double t = 0; t < seconds; t += kFrame) {
            // Slides up to one unit to either side of the bowl's point, since sin stays within -1
            // and 1, while the finger stays down so the mixing is not broken off.
            _finger.MoveTo(engine(), Bowl() + Vec2{static_cast<float>(std::sin(t * 4)), 0});
            Frame();
        }
        Release();
    }
    // Ends with the bread done but still in the oven; Serve opens the door. The 10 s cover the
    // shutting of the door as well as the 5 s of baking.
    void Bake() {
        Drag(At(dough()), At(oven()));
        ASSERT_TRUE(RunUntil([&] { return oven().isDone; }, 10));
    }
    void Serve() {
        TapWorld(At(oven()));
        // Serving leads back to step 0 for a new round, except after the last bread, when the game
        // is over instead. Waiting for step 0 alone would time out there.
        ASSERT_TRUE(RunUntil([&] { return stage().step == 0 || stage().isGameOver(); }, 5));
    }
    // The pictures of the breads shown on the board on the oven, left to right.
    std::vector<std::string> BreadsOnTheBoard() {
        std::vector<std::string> shown;
        // Places whose bread is missing, switched off or inside an inactive object are passed
        // over, so the result lists what is in view and is empty before the first bread is served.
        for (const Handle<SpriteRenderer>& bread : dough().cooledBreads)
            if (bread && bread->enabled && bread->object().activeInHierarchy())
                shown.push_back(bread->sprite.name);
        return shown;
    }
};

TEST_F(BreadBakingTest, OnlyTheIngredientWhoseTurnItIsCanBeTaken) {
    const Vec2 sugar = At(ingredient(1));
    Drag(sugar, Bowl());
    Run(2);
    EXPECT_TRUE(SamePosition(ingredient(1).object().position(), Vec3(sugar))) << "the sugar stays put";
    EXPECT_EQ(stage().step, 0);
    // The turn is kept by the colliders: those of the later ingredients and the mixer are off, so
    // a press finds nothing there to pick up.
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(ingredient(i).GetComponent<Collider>()->enabled);
    EXPECT_FALSE(mixer().GetComponent<Collider>()->enabled);
    EXPECT_EQ(TaskPicture(), "mg6_flourbag");
}

TEST_F(BreadBakingTest, AnIngredientLetGoOutsideTheBowlGoesBackAndOverItPoursAndMovesTheStageOn) {
    const Vec2 home = At(ingredient(0));
    // Let go away from the bowl, the packet is home again within the frame of the release, and the
    // step has not moved.
    Drag(home, {0, 2});
    EXPECT_TRUE(SamePosition(ingredient(0).object().position(), Vec3(home)));
    EXPECT_EQ(stage().step, 0);

    const size_t mark = engine().events().Mark();
    Drag(home, Bowl() + Vec2{0.7f, 0.4f});
    // Checked straight after the release, before the pour moves on. The bowl's first child is the
    // pouring point, so the order of the bowl's children matters here.
    EXPECT_TRUE(
        SamePosition(ingredient(0).object().position(), stage().bowl->object().GetChild(0)->position()))
        << "it snaps to the pouring point";
    EXPECT_EQ(Count("anim", "Tepung Tuang", mark), 1u);
    ASSERT_TRUE(RunUntil([&] { return stage().step == 1; }, 3));
    EXPECT_EQ(Count("sfx", "mg6_pour", mark), 1u);
    EXPECT_EQ(ingredient(0).GetComponent<SpriteRenderer>()->sprite.name, "mg6_flourbag_empty");
    EXPECT_EQ(BowlPicture(), "mg6_bowl1");
    EXPECT_EQ(TaskPicture(), "mg6_sugar");
    Run(0.2);
    EXPECT_TRUE(SamePosition(ingredient(0).object().position(), Vec3(home))) << "home again, empty";
    // The turn passes on in one go: the next ingredient can be pressed and the emptied one no
    // longer can.
    EXPECT_TRUE(ingredient(1).GetComponent<Collider>()->enabled);
    EXPECT_FALSE(ingredient(0).GetComponent<Collider>()->enabled);
}

TEST_F(BreadBakingTest, TheEggIsCrackedNotPouredAndFourPoursCallTheMixer) {
    Pour(0);
    Pour(1);
    // The mark follows the first two pours, so the counts below cover the egg's own turn.
    const size_t mark = engine().events().Mark();
    Pour(2);
    EXPECT_EQ(Count("anim", "Telur PecahTelur", mark), 1u);
    EXPECT_EQ(Count("anim", "Telur Tuang", mark), 0u);
    EXPECT_EQ(Count("sfx", "mg6_egg", mark), 1u);
    Pour(3);
    // The bowl's picture number follows the pours: mg6_bowl1 after the first, mg6_bowl4 after the
    // fourth. Numbers 5 and 6 belong to the mixing.
    EXPECT_EQ(BowlPicture(), "mg6_bowl4");
    EXPECT_TRUE(mixer().GetComponent<Collider>()->enabled);
    EXPECT_EQ(TaskPicture(), "mg6_task_mix");
}

TEST_F(BreadBakingTest, MixingThreeSecondsThenTwoMoreMakesTheDoughWithTheBowlComingTogether) {
    PourAll();
    Press(At(mixer()));
    MoveTo(Bowl());
    ASSERT_TRUE(mixer().isMixing());
    bool sawFive = false;
    // The check inside ties the picture to the timer whenever the picture is seen. It would pass
    // unnoticed if the picture never came, which is why sawFive is asked for afterwards.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (BowlPicture() == "mg6_bowl5") {
                sawFive = true;
                EXPECT_GE(mixer().mixTimer(), HandMixer::kHalfMixed);
            }
            return mixer().mixTimer() >= 3;
        },
        4));
    EXPECT_TRUE(sawFive) << "picture 5 from 2 s";
    EXPECT_EQ(BowlPicture(), "mg6_bowl5");
    Release();
    EXPECT_FALSE(mixer().isMixing());
    // A second with the finger up must add nothing to the timer; the two frames of tolerance cover
    // the frame in which 3 s was crossed and that of the release.
    Run(1);
    EXPECT_NEAR(mixer().mixTimer(), 3.0, 2 * kFrame) << "the time carries over to the next hold";
    EXPECT_EQ(stage().step, BreadBakingManager::kStepMix);

    Press(At(mixer()));
    MoveTo(Bowl());
    ASSERT_TRUE(mixer().isMixing());
    // Read after the move, because mixing already counts in the last frames on the way to the
    // bowl. If it stands at 3.1 by now, 1.9 s are left, and that is what the time from here is
    // compared with.
    const double resumedAt = mixer().mixTimer();
    const double from = engine().time();
    bool sawSix = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (BowlPicture() == "mg6_bowl6") {
                sawSix = true;
                EXPECT_GE(mixer().mixTimer(), HandMixer::kNearlyMixed);
            }
            return stage().step == BreadBakingManager::kStepDough;
        },
        3));
    EXPECT_TRUE(sawSix) << "picture 6 from 4 s";
    EXPECT_NEAR(engine().time() - from, 5.0 - resumedAt, 2 * kFrame) << "two more seconds complete it";
    Release();
    EXPECT_EQ(BowlPicture(), "mg6_bowl0") << "the dough has left the bowl";
    // Cleared for the next round, which would otherwise begin with its dough already mixed.
    EXPECT_EQ(mixer().mixTimer(), 0);
    EXPECT_TRUE(dough().GetComponent<SpriteRenderer>()->enabled);
    EXPECT_TRUE(dough().shapePanel->activeSelf());
    EXPECT_FALSE(mixer().GetComponent<Collider>()->enabled);
    EXPECT_EQ(TaskPicture(), "mg6_bread_round");
}

TEST_F(BreadBakingTest, WhileMixingTheMixerOnlySlidesSidewaysInsideTheBowl) {
    PourAll();
    Press(At(mixer()));
    MoveTo(Bowl());
    ASSERT_TRUE(mixer().isMixing());
    // The finger goes high, far left, right and low. The mixer stays at y 0 and within the bowl's
    // two sides, and it goes on mixing wherever the finger is, until the release.
    for (Vec2 to : {Vec2{-2.5f, 4}, Vec2{-7, -4}, Vec2{3, 1}, Vec2{-2.5f, -3}}) {
        MoveTo(to, 8);
        const Vec3 at = mixer().object().position();
        EXPECT_GE(at.x, HandMixer::kBowlLeft);
        EXPECT_LE(at.x, HandMixer::kBowlRight);
        EXPECT_EQ(at.y, 0);
        EXPECT_TRUE(mixer().isMixing());
    }
    Release();
    EXPECT_FALSE(mixer().isMixing());
}

TEST_F(BreadBakingTest, TheDoughLetGoOutsideTheOvenGoesBackWithItsPanel) {
    PourAll();
    // Mixing takes 5 s, so 5.2 leaves a little room for the frames in which the hold begins.
    MixFor(5.2);
    ASSERT_EQ(stage().step, BreadBakingManager::kStepDough);
    const Vec2 home = At(dough());
    Press(home);
    EXPECT_FALSE(dough().shapePanel->activeSelf()) << "the panel goes while the dough is carried";
    MoveTo({0, 2});
    Release();
    EXPECT_TRUE(SamePosition(dough().object().position(), Vec3(home)));
    EXPECT_TRUE(dough().shapePanel->activeSelf());
    EXPECT_EQ(stage().step, BreadBakingManager::kStepDough);
}

TEST_F(BreadBakingTest, TheShapesWrapBothWaysAndTheTaskShowsTheirBread) {
    PourAll();
    MixFor(5.2);
    const Vec2 next = dough().shapePanel->Find("Next")->position().xy();
    const Vec2 prev = dough().shapePanel->Find("Prev")->position().xy();
    const size_t mark = engine().events().Mark();
    TapWorld(prev);
    // The shapes are 0 round, 1 long and 2 braid. Prev from 0 lands on 2, Next from 2 lands on 0,
    // and one more Next on 1; the three taps give the three clicks counted below.
    EXPECT_EQ(dough().shape, 2) << "back from the first shape to the last";
    EXPECT_EQ(dough().GetComponent<SpriteRenderer>()->sprite.name, "mg6_dough_braid");
    EXPECT_EQ(TaskPicture(), "mg6_bread_braid");
    TapWorld(next);
    EXPECT_EQ(dough().shape, 0) << "on from the last to the first";
    TapWorld(next);
    EXPECT_EQ(dough().shape, 1);
    EXPECT_EQ(TaskPicture(), "mg6_bread_long");
    EXPECT_EQ(Count("sfx", "click", mark), 3u);
}

TEST_F(BreadBakingTest, TheOvenBakesRingsAndIsOpenedByATapAndNotBefore) {
    PourAll();
    MixFor(5.2);
    const size_t mark = engine().events().Mark();
    Drag(At(dough()), At(oven()));
    // The dough becomes a child of the oven's bread point, and the door's picture changes layer
    // for the baking. Serving has to put the door back on "Default", as checked further down.
    EXPECT_EQ(dough().object().parent(), oven().breadPoint.get());
    EXPECT_EQ(oven().doorPicture->sortingLayer, SortingLayer("Basket"));
    EXPECT_FALSE(oven().GetComponent<Collider>()->enabled);
    ASSERT_TRUE(RunUntil([&] { return oven().isBaking; }, 1)) << "the timer starts once the door is shut";
    // Timed from isBaking and not from the drop, because the door shuts first and that must not
    // count as baking.
    const double shut = engine().time();
    EXPECT_TRUE(oven().GetComponent<Animator>()->GetBool("isBaking")) << "shut";
    ASSERT_TRUE(RunUntil([&] { return oven().isDone; }, 6));
    EXPECT_NEAR(engine().time() - shut, 5.0, 3 * kFrame) << "from -1.6 to -6.6 at a unit a second";
    EXPECT_EQ(Count("sfx", "mg6_ding", mark), 1u);
    EXPECT_TRUE(oven().checkMark->enabled);
    EXPECT_EQ(stage().step, BreadBakingManager::kStepBaked);
    // The same object is dough and bread: its picture changes when the baking ends and still
    // follows the chosen shape.
    EXPECT_EQ(dough().GetComponent<SpriteRenderer>()->sprite.name, "mg6_bread_round");
    Serve();
    EXPECT_EQ(Count("anim", "Adonan Done", mark), 1u);
    EXPECT_EQ(oven().doorPicture->sortingLayer, SortingLayer("Default"));
    EXPECT_FALSE(oven().checkMark->enabled);
    EXPECT_EQ(stage().round, 2);
    EXPECT_EQ(TaskPicture(), "mg6_flourbag");
    EXPECT_EQ(ingredient(0).GetComponent<SpriteRenderer>()->sprite.name, "mg6_flourbag") << "full again";
}

TEST_F(BreadBakingTest, ATapOnTheBakingOvenDoesNothing) {
    PourAll();
    MixFor(5.2);
    Drag(At(dough()), At(oven()));
    ASSERT_TRUE(RunUntil([&] { return oven().isBaking; }, 1));
    // Taken once the door is shut, so anything logged while it was closing stays out of the
    // counts. The second that follows is well inside the 5 s of baking, so the oven must still be
    // at work at the end.
    const size_t mark = engine().events().Mark();
    TapWorld(At(oven()));
    Run(1);
    EXPECT_EQ(Count("anim", "Oven OvenMembuka", mark), 0u);
    EXPECT_EQ(Count("sfx", "mg6_door", mark), 0u);
    EXPECT_TRUE(oven().isBaking);
}

TEST_F(BreadBakingTest, TheShapeCarriesIntoTheNextRoundAndTheThirdBreadWinsBackToTheMenu) {
    PourAll();
    MixFor(5.2);
    TapWorld(dough().shapePanel->Find("Next")->position().xy());
    Bake();
    EXPECT_TRUE(BreadsOnTheBoard().empty());
    // The served bread flies onto the board and stays there, where it landed.
    TapWorld(At(oven()));
    Vec2 landed;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Noted again on each check while the round is still 1, so it ends up as the dough's
            // last place before the round turns. After that the dough is needed for the next
            // bread, and its position no longer tells where this one landed.
            if (stage().round == 1) landed = At(dough());
            return stage().round == 2;
        },
        5));
    EXPECT_EQ(BreadsOnTheBoard(), std::vector<std::string>{"mg6_bread_long"});
    EXPECT_LT((dough().cooledBreads[0]->object().position().xy() - landed).Length(), 0.05f)
        << "the bread stays where it landed";
    EXPECT_EQ(dough().shape, 1);
    PourAll();
    MixFor(5.2);
    // Next was tapped once, in the first round, and the shape is not touched again. That is why
    // all three breads on the board are long ones at the win.
    EXPECT_EQ(dough().GetComponent<SpriteRenderer>()->sprite.name, "mg6_dough_long")
        << "the shape of the last round";
    EXPECT_EQ(TaskPicture(), "mg6_bread_long");
    Bake();
    Serve();
    PourAll();
    MixFor(5.2);
    Bake();
    const size_t mark = engine().events().Mark();
    // Serve() is not used for the last bread: the mark has to come before the tap, and the moment
    // of the win is needed for the 3 s until the cut.
    TapWorld(At(oven()));
    ASSERT_TRUE(RunUntil([&] { return stage().isGameOver(); }, 5));
    const double won = engine().time();
    EXPECT_EQ(Count("sfx", "win", mark), 1u);
    EXPECT_EQ(Count("anim", "Rabbit RabbitMG2S2_Win", mark), 1u);
    EXPECT_TRUE(stage().confetti->activeSelf());
    EXPECT_FALSE(stage().bubble->activeSelf());
    EXPECT_TRUE(TaskPicture().empty());
    const std::vector<std::string> made{"mg6_bread_long", "mg6_bread_long", "mg6_bread_long"};
    ASSERT_TRUE(RunUntil([&] { return Count("anim", "BreadTray BreadsCheer", mark) > 0; }, 2))
        << "the breads cheer on their board";
    EXPECT_EQ(BreadsOnTheBoard(), made);
    // At the win each packet shows the first of its pictures, the full one, although the third
    // round had emptied it.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ingredient(i).GetComponent<SpriteRenderer>()->sprite.name, ingredient(i).sprite[0].name)
            << "no empty packet at the win";
    ASSERT_TRUE(RunUntil([&] { return Count("anim", "GameManager CutIn", mark) > 0; }, 4));
    EXPECT_NEAR(engine().time() - won, 3.0, 2 * kFrame);
    EXPECT_EQ(BreadsOnTheBoard(), made) << "the breads stay in view until the scene leaves";
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 3));
    EXPECT_EQ(Count("ads", "", mark), 0u);
}

TEST_F(BreadBakingTest, AnIdleChildIsShownTheNextMoveAndTheRabbitDozesTillATouch) {
    // SetUp has already run 0.5 s, so this reaches about 4.9 s, just short of the hint. The 0.7 s
    // allowed next carry it past 5 s.
    Run(4.4);
    EXPECT_FALSE(stage().isShowingHint());
    ASSERT_TRUE(RunUntil([&] { return stage().isShowingHint(); }, 0.7)) << "after 5 s";
    EXPECT_TRUE(stage().rabbit->GetComponent<Animator>()->IsInState("Rabbit_StartSleep"))
        << "the rabbit dozes off";
    // Read on the check that first finds the hint, while the hand is still near its start; 0.2
    // units allow for what it has moved by then.
    const Vec2 from = stage().hint()->position().xy();
    EXPECT_LT((from - At(ingredient(0))).Length(), 0.2f) << "from the flour";
    Run(1.5);
    EXPECT_LT((stage().hint()->position().xy() - Bowl()).Length(), 0.05f) << "at the bowl in 1.5 s";
    _finger.Down(engine(), {0, 4.5f});
    Frame();
    EXPECT_FALSE(stage().isShowingHint());
    _finger.Up(engine());
    Frame();
}

TEST_F(BreadBakingTest, TheBotBakesThreeBreads) {
    auto bot = MakeBreadBakingBot();
    // The bot acts from inside the condition, so it gets a turn each time RunUntil checks. If 150
    // s pass without reaching the menu, the failure prints the bot's own account of its trouble.
    ASSERT_TRUE(RunUntil(
        [&] {
            bot->Act(engine());
            return sceneName() == "Menu";
        },
        150))
        << bot->Trouble();
}

// The mixing hint shows the whole of it: a finger that watches the glove once, then goes where
// its fingertip went, for as long, makes the dough.
TEST_F(BreadBakingTest, AFingerThatGoesWhereTheMixingGloveWentMakesTheDough) {
    PourAll();
    // The glove comes from the idle hint, so the wait must outlast the 5 s of idling. The finger
    // stays up all the while it is watched, since a touch would take the hint away.
    ASSERT_TRUE(RunUntil([&] { return testing::GloveTip(engine()).has_value(); }, 7));
    std::vector<Vec2> way;
    // Notes one fingertip place a frame, until the glove is gone or leaps more than a unit between
    // two frames. The leap marks the start of a second showing, which must not be added to the
    // way.
    for (std::optional<Vec2> tip = testing::GloveTip(engine()); tip; tip = testing::GloveTip(engine())) {
        if (!way.empty() && (*tip - way.back()).Length() > 1) break;  // it jumped back to start again
        way.push_back(*tip);
        Frame();
    }
    EXPECT_LT((way.front() - At(mixer())).Length(), 0.5f) << "it sets off from the mixer";
    // One point was noted for each frame, so the number of points times the frame length is how
    // long the showing lasted.
    EXPECT_GT(way.size() * kFrame, HandMixer::kMixSeconds) << "and mixes as long as the dough takes";
    Press(way.front());
    // One step a point replays the way at the glove's own pace. With MoveTo's usual 10 steps it
    // would take ten times as long, and the test would no longer show that the hint's own time is
    // enough.
    for (const Vec2& at : way) MoveTo(at, 1);
    Release();
    EXPECT_GT(stage().step, BreadBakingManager::kStepMix) << "the dough is made";
}

}  // namespace
}  // namespace farm
