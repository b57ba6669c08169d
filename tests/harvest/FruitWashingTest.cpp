#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "Collider.h"
#include "DirtyFruit.h"
#include "FruitWashingBot.h"
#include "FruitWashingManager.h"
#include "GloveSight.h"
#include "SceneFixture.h"
#include "SpriteRenderer.h"
#include "TuberStages.h"
#include "WashingCart.h"

namespace farm {
namespace {

class FruitWashingTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        Open("MiniGame2-2", testing::TuberStages());
        Frames(1);
    }

    // The fruit the child can see: the one copy not yet washed away.
    Object* Fruit() {
        for (DirtyFruit* fruit : engine().FindAll<DirtyFruit>())
            if (!fruit->object().isDestroyed()) return &fruit->object();
        return nullptr;
    }
    int DirtLeft() {
        int dirty = 0;
        for (const auto& spot : Fruit()->GetComponent<DirtyFruit>()->dirts) dirty += !spot->sprite.empty();
        return dirty;
    }
    Vec2 DropPoint() { return Find("DropPoint")->position().xy(); }
    Vec2 TheTap() { return Find("Keran")->Find("HintPoint")->position().xy(); }  // the wheel
    bool CartOpen() { return Find("Cart")->GetComponent<Collider>()->enabled; }

    void WaitForFruitPutDown() {
        while (Fruit()->parent()) Frames(1);
    }
    void FillWater() {
        Tap(TheTap());
        Run(2.1);
    }
    void CarryTo(Vec2 to) {
        Press(Fruit()->position().xy());
        DragTo(to);
        Release();
    }
    void PutFruitOnCart() {
        WaitForFruitPutDown();
        CarryTo(DropPoint());
    }
    // Rubs to and fro over the fruit, `step` units a frame, for about that many seconds.
    void Scrub(double seconds, float step = 0.3f, Vec2 around = {}) {
        const Vec2 centre = (around == Vec2{} ? DropPoint() : around);
        Press(centre);
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) MoveTo(centre + Vec2{(i % 2 ? step : 0.0f), 0});
        Release();
    }
};

TEST_F(FruitWashingTest, TheRabbitWalksInWithTheFirstFruitAndPutsItDown) {
    EXPECT_TRUE(InState("Rabbit", "RabbitMG2S2_In"));
    ASSERT_TRUE(Fruit());
    EXPECT_EQ(Fruit()->name, "apple(Clone)");
    EXPECT_EQ(Fruit()->parent(), Find("Hold"));
    WaitForFruitPutDown();
    EXPECT_NEAR(engine().time(), 2.45, 0.05);
    EXPECT_NEAR(Fruit()->position().y, -3.9f, 0.1f) << "on the ground";
    EXPECT_EQ(DirtLeft(), 3);
}

TEST_F(FruitWashingTest, AFruitInTheRabbitsPawsCannotBeTakenEarly) {
    FillWater();
    ASSERT_TRUE(CartOpen());
    ASSERT_EQ(Fruit()->parent(), Find("Hold")) << "still walking in";
    CarryTo(DropPoint());
    Run(1);
    EXPECT_FALSE(Find("FruitPoint")->childCount());
    EXPECT_FALSE(events().Contains("anim", "Rabbit RabbitMG2S2_Win"));
    EXPECT_EQ(Fruit()->parent(), nullptr) << "put down as usual";
}

TEST_F(FruitWashingTest, TheTapFillsTheWaterOnceAndOnlyThenOpensTheCart) {
    WaitForFruitPutDown();
    const Vec2 home = Fruit()->position().xy();
    CarryTo(DropPoint());
    EXPECT_EQ(Fruit()->position().xy(), home) << "the cart takes nothing before the water";
    Press(DropPoint());
    DragTo(DropPoint() + Vec2{1, 0});
    Release();
    EXPECT_FALSE(events().Contains("anim", "Cart Goyang"));

    const size_t mark = events().Mark();
    Tap(TheTap());
    EXPECT_TRUE(InState("Air", "FillWater"));
    EXPECT_FALSE(Find("Keran")->GetComponent<Collider>()->enabled);
    Run(0.2);
    EXPECT_TRUE(events().Contains("sfx", "water_run", mark));
    Run(1.7);
    EXPECT_FALSE(CartOpen());
    Run(0.2);
    EXPECT_TRUE(CartOpen());
    EXPECT_TRUE(events().Contains("sfx-stop", "AppManager", mark));
    Tap(TheTap());
    EXPECT_EQ(events().Count("anim", "Air FillWater"), 1u);
}

TEST_F(FruitWashingTest, AFruitDroppedOffTheCartGoesBackAndOnTheCartSnapsToTheDropPoint) {
    FillWater();
    WaitForFruitPutDown();
    const Vec2 home = Fruit()->position().xy();
    for (Vec2 elsewhere : {Vec2{-1, 2}, Vec2{5.5f, 3}, DropPoint() + Vec2{0, 3}}) {
        CarryTo(elsewhere);
        EXPECT_EQ(Fruit()->position().xy(), home);
    }
    Press(home);
    DragTo(DropPoint() + Vec2{1.2f, 0.3f});
    EXPECT_EQ(Fruit()->GetComponent<SpriteRenderer>()->sortingOrder, 10) << "drawn on top while dragged";
    Release();
    EXPECT_EQ(Fruit()->position().xy(), DropPoint());
    EXPECT_EQ(Fruit()->parent(), Find("FruitPoint"));
    EXPECT_EQ(Fruit()->GetComponent<SpriteRenderer>()->maskInteraction, MaskInteraction::VisibleOutsideMask);

    // Bound to the cart it is not the child's to take back until it is clean.
    Press(DropPoint());
    DragTo(home);
    Release();
    EXPECT_EQ(Fruit()->parent(), Find("FruitPoint"));
}

TEST_F(FruitWashingTest, OnlyRealStrokesOverTheCartScrub) {
    FillWater();
    PutFruitOnCart();
    const float cartTimer = 0;
    auto& cart = The<WashingCart>();
    EXPECT_EQ(cart.timer, cartTimer);

    Press(DropPoint());
    Run(1.5);  // holding still
    EXPECT_EQ(cart.timer, 0);
    for (int i = 0; i < 90; ++i)
        MoveTo(DropPoint() + Vec2{(i % 2) * 0.09f, 0});  // too short a stroke each frame
    EXPECT_EQ(cart.timer, 0);
    EXPECT_FALSE(events().Contains("anim", "Cart Goyang"));
    Release();

    // Rubbing far from every cart collider does not count either.
    Press(DropPoint());
    for (int i = 0; i < 30; ++i) MoveTo(Vec2{-6, 3.5f} + Vec2{(i % 2) * 0.5f, 0});
    EXPECT_EQ(cart.timer, 0);
    Release();

    // A slow stroke counts once it has travelled 0.1 units, and then the time it took: a second
    // of slow rubbing is (all but its first frame) a second, as at any other frame rate.
    Press(DropPoint());
    for (int i = 1; i <= 60; ++i) MoveTo(DropPoint() + Vec2{i * 0.06f - 1.8f, 0});
    EXPECT_NEAR(cart.timer, 59.0f / 60, 1e-3f);
    EXPECT_TRUE(events().Contains("anim", "Cart Goyang"));
    EXPECT_TRUE(events().Contains("sfx", "scrub"));
    Release();
    EXPECT_FALSE(Find("Cart")->GetComponent<Animator>()->GetBool("isGoyang"));
    EXPECT_NEAR(cart.timer, 59.0f / 60, 1e-3f) << "letting go keeps the count";
    EXPECT_EQ(DirtLeft(), 3);
}

TEST_F(FruitWashingTest, EachSecondOfScrubbingCleansASpotAndTheOverflowIsDropped) {
    FillWater();
    PutFruitOnCart();
    // Long frames of 0.09 s overshoot the second: the twelfth makes 1.08 s.
    auto longStroke = [&](int i) {
        finger.MoveTo(engine(), DropPoint() + Vec2{(i % 2) * 0.3f, 0});
        engine().Frame(0.09);
    };
    Press(DropPoint());
    int frames = 0;
    while (DirtLeft() == 3 && frames < 20) longStroke(++frames);
    EXPECT_EQ(frames, 12);
    // Were the 0.08 s beyond the second carried on, eleven more frames would clean a spot.
    for (int i = 0; i < 11; ++i) longStroke(++frames);
    EXPECT_EQ(DirtLeft(), 2);
    longStroke(++frames);
    EXPECT_EQ(DirtLeft(), 1);
    Release();

    Scrub(0.5);
    Scrub(0.6);
    EXPECT_EQ(DirtLeft(), 0) << "the count goes on across strokes";
    EXPECT_TRUE(InState("apple(Clone)", "BackToBasket"));
    EXPECT_EQ(Find("FruitPoint")->childCount(), 0);

    Run(1.0);
    EXPECT_EQ(Fruit()->parent(), Find("Hold")) << "back in the rabbit's paws";
    EXPECT_TRUE(InState("Rabbit", "Rabbit_HappyDropfruit1"));
    EXPECT_TRUE(events().Contains("sfx", "chime"));
    Run(1.9);
    EXPECT_EQ(Fruit()->name, "mango(Clone)") << "the next fruit";
    Run(1.2);
    EXPECT_EQ(Fruit()->parent(), nullptr);
    EXPECT_TRUE(InState("Air", "Full")) << "the water stays";
}

TEST_F(FruitWashingTest, TheWashingIsHeardTheSplashTheCartsRattleAndTheCleanFruitsSparkle) {
    FillWater();
    WaitForFruitPutDown();
    size_t mark = events().Mark();
    CarryTo(DropPoint());
    EXPECT_EQ(events().Count("sfx", "splash", mark), 1u) << "into the water";

    // Rubbing starts the rattle once: the short stops between strokes do not start it again.
    mark = events().Mark();
    Press(DropPoint());
    for (int i = 0; i < 20; ++i) MoveTo(DropPoint() + Vec2{(i % 3 ? 0.3f : 0.02f) * (i % 2), 0});
    EXPECT_EQ(events().Count("sfx", "cart_shake", mark), 1u);
    Release();
    EXPECT_EQ(events().Count("sfx", "sparkle", mark), 0u) << "not clean yet";

    Run(0.6);
    Scrub(3.2);
    EXPECT_EQ(DirtLeft(), 0);
    EXPECT_EQ(events().Count("sfx", "sparkle", mark), 1u) << "clean";
    EXPECT_GE(events().Count("sfx", "cart_shake", mark), 2u) << "a new stroke after a pause rattles again";
}

TEST_F(FruitWashingTest, TheRabbitPutsTheNextFruitDownBeforeItCouldDozeOff) {
    FillWater();
    PutFruitOnCart();
    Scrub(3.2);
    const size_t mark = events().Mark();
    while (!Fruit() || Fruit()->parent() || Fruit()->name != "mango(Clone)") Frames(1);
    EXPECT_FALSE(events().Contains("anim", "Rabbit Rabbit_StartSleep", mark));
    Run(4.9);
    EXPECT_FALSE(events().Contains("anim", "Rabbit Rabbit_StartSleep", mark))
        << "the put-down restarts its count";
    Run(0.2);
    EXPECT_TRUE(events().Contains("anim", "Rabbit Rabbit_StartSleep", mark));
}

TEST_F(FruitWashingTest, TheTapHintComesFiveSecondsInEvenWhileTheChildIsBusy) {
    WaitForFruitPutDown();
    Press(Fruit()->position().xy());
    while (engine().time() < 4.9) MoveTo(Vec2{-2, static_cast<float>(engine().time()) / 5});
    EXPECT_FALSE(Find("HintTap(Clone)"));
    Run(0.15);
    ASSERT_TRUE(Find("HintTap(Clone)"));
    EXPECT_EQ(Find("HintTap(Clone)")->parent(), Find("Keran")->Find("HintPoint"));
    Release();
    Run(3);
    EXPECT_TRUE(Find("HintTap(Clone)")) << "stays until the tap is used";
    Tap(TheTap());
    Frames(1);
    EXPECT_FALSE(Find("HintTap(Clone)"));
}

// The glove points at the wheel from beside it, leaving the wheel in sight, and a tap where
// its finger points turns the water on.
TEST_F(FruitWashingTest, TheTapGlovePointsAtTheWheelFromBesideIt) {
    Run(5.2);
    ASSERT_TRUE(Find("HintTap(Clone)"));
    const std::optional<Vec2> tip = testing::GloveTip(engine());
    ASSERT_TRUE(tip);
    constexpr float kWheelRadius = 0.57f;  // the red wheel on the post, outline included
    const float off = (*tip - TheTap()).Length();
    EXPECT_GT(off, kWheelRadius) << "the fingertip stands off the wheel";
    EXPECT_LT(off, 2 * kWheelRadius) << "but right beside it";
    EXPECT_GT(tip->x, TheTap().x) << "from the open side, away from the post";

    Tap(*tip);
    EXPECT_TRUE(InState("Air", "FillWater")) << "pressing where the glove points works";
}

TEST_F(FruitWashingTest, NoTapHintOnceTheTapIsUsed) {
    FillWater();
    Run(6);
    EXPECT_FALSE(Find("HintTap(Clone)"));
}

TEST_F(FruitWashingTest, ASwipeHintShowsOverAFruitLeftOnTheCart) {
    FillWater();
    PutFruitOnCart();
    Run(4.9);
    EXPECT_FALSE(Find("HintSwipe(Clone)"));
    Run(0.15);
    ASSERT_TRUE(Find("HintSwipe(Clone)"));
    Press(DropPoint());
    Frames(1);
    EXPECT_FALSE(Find("HintSwipe(Clone)"));
    Release();
}

TEST_F(FruitWashingTest, TheRabbitDozesOffWhenLeftAloneAndAnyTouchWakesIt) {
    WaitForFruitPutDown();
    Run(5.2);
    EXPECT_TRUE(InState("Rabbit", "Rabbit_StartSleep"));
    Tap({0, 4});
    EXPECT_TRUE(events().Contains("anim", "Rabbit Rabbit_SleepWake"));
    Run(1.2);
    EXPECT_TRUE(InState("Rabbit", "Rabbit_Idle"));
}

TEST_F(FruitWashingTest, TheDozingRabbitSleepsThroughItsSkeletonAndATapOnItWakesIt) {
    WaitForFruitPutDown();
    const Collider& tapArea = *Find("Rabbit")->GetComponent<Collider>();
    EXPECT_FALSE(tapArea.enabled) << "no tap area while awake";
    const size_t mark = events().Mark();
    Run(5.2);
    EXPECT_TRUE(events().Contains("skeleton", "Sleeper 0 sleepy start", mark))
        << "it falls asleep, not jumps";
    EXPECT_TRUE(tapArea.enabled) << "asleep, it can be tapped";
    Run(1.5);
    EXPECT_TRUE(events().Contains("skeleton", "Sleeper 0 sleepy idle", mark));
    Tap(Find("Rabbit")->position().xy() + Vec2{0, 1.5f});
    EXPECT_EQ(events().Count("anim", "Rabbit Rabbit_SleepWake", mark), 1u);
    EXPECT_FALSE(tapArea.enabled);
}

TEST_F(FruitWashingTest, AfterTheLastFruitTheConfettiFallsAndTheStageIsWon) {
    auto bot = MakeFruitWashingBot();
    auto& stage = The<FruitWashingManager>();
    ASSERT_TRUE(testing::PlayWithBot(engine(), *bot, 90, [&] { return Find("Confetti") != nullptr; }))
        << bot->Trouble();
    EXPECT_FALSE(stage.gameOver) << "the confetti comes with the last fruit handed back";
    EXPECT_FALSE(Fruit()) << "the last fruit is gone";
    ASSERT_TRUE(testing::PlayWithBot(engine(), *bot, 3, [&] { return stage.gameOver; }));
    EXPECT_TRUE(InState("Rabbit", "RabbitMG2S2_Win"));
    EXPECT_TRUE(events().Contains("sfx", "win"));
    EXPECT_EQ(events().Count("sfx", "chime"), 3u);

    Run(3.9);
    EXPECT_EQ(engine().activeScene().name(), "MiniGame2-2");
    Run(0.2);
    EXPECT_EQ(engine().activeScene().name(), "Menu");
}

// The same clip played `factor` times slower: every key and event that much later.
std::shared_ptr<AnimationClip> Slower(const AnimationClip& clip, float factor) {
    auto slow = std::make_shared<AnimationClip>(clip);
    slow->length *= factor;
    for (Curve& c : slow->curves)
        for (Keyframe& k : c.keys) k.time *= factor;
    for (SpriteCurve& c : slow->sprites)
        for (SpriteKey& k : c.keys) k.time *= factor;
    for (ClipEvent& e : slow->events) e.time *= factor;
    return slow;
}

// The rabbit does not doze while it carries a fruit or walks, however long its walk is: a
// hand-back three times as long (the put-down comes 9 s after the last scrub) still wins.
TEST_F(FruitWashingTest, AFarLongerWalkNeverPutsTheCarryingRabbitToSleep) {
    Animator& rabbit = *Find("Rabbit")->GetComponent<Animator>();
    // Replace the two carrying states with slower copies of themselves.
    std::map<std::string, std::shared_ptr<const AnimationClip>> slower;
    for (const char* carrying : {"RabbitMG2S2_In", "Rabbit_HappyDropfruit1"})
        slower[carrying] = Slower(*rabbit.ClipOf(carrying), 3);
    for (const auto& [state, clip] : slower) rabbit.AddState(state, clip);

    auto bot = MakeFruitWashingBot();
    const size_t mark = events().Mark();
    ASSERT_TRUE(testing::PlayWithBot(engine(), *bot, 240, [&] {
        return The<FruitWashingManager>().gameOver;
    })) << bot->Trouble();
    for (const LoggedEvent& e : events().Since(mark, "anim"))
        EXPECT_NE(e.text, "Rabbit Rabbit_StartSleep") << "dozed at t=" << e.time;
}

// The fruit the rabbit put down has a hint of its own: a glove carrying it onto the cart, which
// a finger going the same way copies.
TEST_F(FruitWashingTest, AnIdleChildSeesTheFruitCarriedOntoTheCartAndCanDoTheSame) {
    // This engine has no art: the glove is drawn at the art's size, so its fingertip is where
    // the art puts it.
    engine().SetSpriteSizes([](const std::string& s) {
        return s == "hint_hand" ? Vec2{1.6f, 2} : Vec2{1, 1};
    });
    FillWater();
    WaitForFruitPutDown();
    for (int i = 0; i < 7 * 60 && !testing::GloveTip(engine()); ++i) Frames(1);
    std::vector<Vec2> way;
    for (std::optional<Vec2> tip = testing::GloveTip(engine()); tip && way.size() < 200;
         tip = testing::GloveTip(engine())) {
        if (!way.empty() && (*tip - way.back()).Length() > 1) break;  // back to its start
        way.push_back(*tip);
        Frames(1);
    }
    ASSERT_GT(way.size(), 60u) << "a glove travelling for a while";
    EXPECT_LT((way.front() - Fruit()->position().xy()).Length(), 0.1f) << "it sets off from the fruit";
    EXPECT_LT((way.back() - DropPoint()).Length(), 0.1f) << "and ends on the cart";
    Press(way.front());
    for (size_t i = 0; i < way.size(); i += 3) MoveTo(way[i]);
    MoveTo(way.back());
    Release();
    EXPECT_GT(Find("FruitPoint")->childCount(), 0u) << "the fruit is on the cart";
}

}  // namespace
}  // namespace farm
