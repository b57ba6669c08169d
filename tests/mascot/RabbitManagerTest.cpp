/*
 * Plays the mascot's operations on a one-scene stage and checks them through the animator's state,
 * the objects in the scene, the draw list and the event log. The fixture opens the stage and runs
 * one frame before each test. Where earlier events would spoil a count, a test takes a mark in the
 * log first, acts, and looks only at what came after the mark. Sleep outlasts the call that starts
 * it: a press wakes the mascot if it fell asleep with a skeleton, even when another operation has
 * since changed its animation.
 */
#include <gtest/gtest.h>

#include <optional>

#include "MascotBuilder.h"
#include "RabbitManager.h"
#include "SceneFixture.h"
#include "TestEngine.h"

namespace farm {
namespace {

constexpr Vec3 kFeet{0, -2};
// 1.5 units above the feet at y -2, so a tap here lands on the body both standing and curled up.
const Vec2 kOnRabbit{0, -0.5f};

SceneList Stage() {
    return testing::ScenesOf({{"Stage", [](Scene& scene) {
                                   BuildMascot(scene, kFeet, {.slotNames = {"fruit1", "fruit2", "fruit3"}});
                               }}});
}

class RabbitManagerTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        Open("Stage", Stage());
        Frames(1);
    }
    RabbitManager& rabbit() { return The<RabbitManager>(); }
    Animator& animator() { return *Find("Rabbit")->GetComponent<Animator>(); }
    size_t SkeletonSets(const std::string& animation, size_t since = 0) {
        return events().Count("skeleton", "Sleeper 0 " + animation, since);
    }
    // 1.5 s outlasts the falling asleep: the first test finds "sleepy idle" already playing one
    // frame and 1.3 s after the call. A test that goes on from here starts with the mascot fully
    // asleep.
    void FallAsleep() {
        rabbit().PlayStartSleep();
        Run(1.5);
    }
    // The dream bubble as drawn this frame: where its centre is, and how opaque.
    struct Drawn {
        Vec2 at;
        float alpha;
    };
    // Gives the first dream bubble in drawing order, or nothing if none is drawn this frame. The
    // tests use the empty result as their sign that the mascot is not dreaming.
    std::optional<Drawn> Dream() {
        for (const DrawPass& pass : engine().BuildDrawList().passes)
            for (const DrawItem& item : pass.items)
                if (item.sprite == "sleep_dream")
                    return Drawn{{item.transform.tx, item.transform.ty}, item.color.a};
        return std::nullopt;
    }
};

TEST_F(RabbitManagerTest, FallsAsleepThroughTheSkeletonAndWakesOnAPress) {
    rabbit().PlayStartSleep();
    Frames(1);
    EXPECT_TRUE(animator().IsInState("Rabbit_StartSleep"));
    EXPECT_EQ(SkeletonSets("sleepy start"), 1u);
    EXPECT_FALSE(Find("Figure")) << "the awake figure gives way to the sleeping one";
    EXPECT_TRUE(Find("Sleeper"));

    Run(1.3);
    EXPECT_EQ(SkeletonSets("sleepy idle"), 1u);
    EXPECT_EQ(Find("Sleeper")->GetComponent<SkeletonAnimation>()->CurrentAnimation(0), "sleepy idle");

    const size_t mark = events().Mark();
    Tap(kOnRabbit);
    EXPECT_TRUE(events().Contains("anim", "Rabbit Rabbit_SleepWake", mark));
    EXPECT_EQ(SkeletonSets("sleepy wake", mark), 1u);
    Run(1.2);
    EXPECT_TRUE(animator().IsInState("Rabbit_Idle"));
    EXPECT_TRUE(Find("Figure"));
    EXPECT_FALSE(Find("Sleeper"));

    // A fresh mark is needed because the log still holds the first wake, which would satisfy the
    // search.
    const size_t afterWake = events().Mark();
    Tap(kOnRabbit);
    EXPECT_FALSE(events().Contains("anim", "Rabbit Rabbit_SleepWake", afterWake)) << "one press, one wake";
}

TEST_F(RabbitManagerTest, ASleeperDreamsABubbleThatFloatsUpFromItsHeadAndGoesWhenItWakes) {
    EXPECT_FALSE(Dream()) << "awake";
    rabbit().PlayStartSleep();
    Run(0.5);
    EXPECT_FALSE(Dream()) << "not before the eyes close";
    Run(1.0);  // curled up, breathing: the first dream
    const std::optional<Drawn> rising = Dream();
    ASSERT_TRUE(rising);
    EXPECT_GT(rising->at.y, kFeet.y + 1.6f) << "above the curled-up body";
    EXPECT_NEAR(rising->at.x, kFeet.x, 1.0f) << "over the head, not off to the side";
    Run(1.0);
    // The three looks come 1.5, 2.5 and 3.5 s after the sleep began. The bubble must be higher at
    // the second and fainter at the third, yet still drawn, so a change to its rise or its period
    // can break this test.
    const std::optional<Drawn> higher = Dream();
    ASSERT_TRUE(higher);
    EXPECT_GT(higher->at.y, rising->at.y) << "it floats up";
    Run(1.0);
    ASSERT_TRUE(Dream());
    EXPECT_LT(Dream()->alpha, higher->alpha) << "and fades before the next";

    Tap(kOnRabbit);
    EXPECT_FALSE(Dream()) << "a touch wakes it";
}

TEST_F(RabbitManagerTest, PressingTheAwakeMascotDoesNothing) {
    const size_t mark = events().Mark();
    Tap(kOnRabbit);
    Run(0.5);
    EXPECT_TRUE(events().Since(mark, "anim").empty());
    EXPECT_TRUE(events().Since(mark, "skeleton").empty());
}

TEST_F(RabbitManagerTest, ASecondSleepWithoutAWakeLeavesTheSkeletonAsItWas) {
    FallAsleep();
    rabbit().PlayHopping();  // a game moves the mascot out of its sleep without waking it
    Run(0.5);
    // Set after the first sleep, so that its own "sleepy start" is left out. The second
    // PlayStartSleep must add none, because hopping changed the animation without ending the
    // sleep.
    const size_t mark = events().Mark();
    rabbit().PlayStartSleep();
    Run(0.5);
    EXPECT_EQ(SkeletonSets("sleepy start", mark), 0u);
    EXPECT_EQ(Find("Sleeper")->GetComponent<SkeletonAnimation>()->CurrentAnimation(0), "sleepy idle");

    Tap(kOnRabbit);
    EXPECT_TRUE(events().Contains("anim", "Rabbit Rabbit_SleepWake", mark)) << "still asleep for the press";
}

TEST_F(RabbitManagerTest, AMascotWithoutASkeletonNeverFallsAsleep) {
    // Taken away after the stage is built, so PlayStartSleep itself has to notice the missing
    // skeleton. If it still took the mascot for asleep, the press below would play a wake.
    rabbit()._skeleton = nullptr;
    FallAsleep();
    const size_t mark = events().Mark();
    Tap(kOnRabbit);
    EXPECT_FALSE(events().Contains("anim", "Rabbit Rabbit_SleepWake", mark));
}

TEST_F(RabbitManagerTest, HappyWithANameSoundsTheDropOncePerCallAndOnlyWhenSet) {
    rabbit().PlayHappy("fruit2");
    Frames(1);
    EXPECT_TRUE(animator().IsInState("Rabbit_Happyfruit2"));
    EXPECT_EQ(events().Count("sfx", "plop"), 1u);
    rabbit().PlayHappy("fruit3");
    // No frame runs between the call and this count, so the sound has to come from the call itself
    // and not from the animator entering the state.
    EXPECT_EQ(events().Count("sfx", "plop"), 2u);

    // With the sound emptied the named state must still play; only the sound goes.
    rabbit()._dropBasket = {};
    const size_t mark = events().Mark();
    rabbit().PlayHappy("fruit1");
    Frames(1);
    EXPECT_TRUE(animator().IsInState("Rabbit_Happyfruit1"));
    EXPECT_TRUE(events().Since(mark, "sfx").empty());
}

TEST_F(RabbitManagerTest, OnlyIdleAndTheCartTouchTheWinFlag) {
    rabbit().PlayCart(true);
    // The loop needs one pointer type for the whole list, so &RabbitManager::PlayHappy means the
    // form without a name; the named form is called separately below.
    for (auto play : {&RabbitManager::PlaySad, &RabbitManager::PlayWin, &RabbitManager::PlayStartSleep,
                      &RabbitManager::PlayMove, &RabbitManager::PlayHappy})
        (rabbit().*play)();
    rabbit().PlayHappyDrop("fruit1");
    // PlayCart(true) raised the flag, and none of the six operations since may have lowered it. A
    // reaction that cleared it would turn a win under way into standing.
    EXPECT_TRUE(animator().GetBool("isWin"));
    rabbit().PlayIdle();
    EXPECT_FALSE(animator().GetBool("isWin"));
}

TEST_F(RabbitManagerTest, TheCartCheerEndsInTheWinOrInStanding) {
    rabbit().PlayCart(false);
    Frames(1);
    EXPECT_TRUE(animator().IsInState("CartFilled"));
    Run(1.1);
    EXPECT_TRUE(animator().IsInState("Rabbit_Idle"));

    // The argument decides what follows the same cheer: false led to Rabbit_Idle within 1.1 s,
    // true leads to Rabbit_Win.
    rabbit().PlayCart(true);
    Run(1.1);
    EXPECT_TRUE(animator().IsInState("Rabbit_Win"));
    Run(3);
    EXPECT_TRUE(animator().IsInState("Rabbit_Win")) << "the win goes on";
}

// Every operation plays the state its games rely on; reactions settle back into standing.
TEST_F(RabbitManagerTest, EveryOperationPlaysItsState) {
    struct Case {
        void (*play)(RabbitManager&);
        const char* state;
        const char* after;  // the state one second and a half later
    };
    // The rows end in three ways: a reaction returns to Rabbit_Idle, a lasting state such as
    // Rabbit_Hoping holds, and PlayStopForking goes to Rabbit_MG5Idle instead of standing.
    const Case cases[] = {
        {[](RabbitManager& r) { r.PlayWin(); }, "Rabbit_Win", "Rabbit_Win"},
        {[](RabbitManager& r) { r.PlaySad(); }, "Rabbit_Sad", "Rabbit_Idle"},
        {[](RabbitManager& r) { r.PlayHappy(); }, "Rabbit_Happy", "Rabbit_Idle"},
        {[](RabbitManager& r) { r.PlayHappyDrop("fruit3"); }, "Rabbit_HappyDropfruit3", "Rabbit_Idle"},
        {[](RabbitManager& r) { r.PlayHappyDropLeaning("fruit1"); }, "Rabbit_HappyDropMG3fruit1", "Rabbit_Idle"},
        {[](RabbitManager& r) { r.PlayHopping(); }, "Rabbit_Hoping", "Rabbit_Hoping"},
        {[](RabbitManager& r) { r.PlayThrow(); }, "Rabbit_Throw", "Rabbit_Idle"},
        {[](RabbitManager& r) { r.PlayMove(); }, "Rabbit_Move", "Rabbit_Move"},
        {[](RabbitManager& r) { r.PlayDamage(); }, "Rabbit_Damaged", "Rabbit_Idle"},
        {[](RabbitManager& r) { r.PlayStartForking(); }, "Rabbit_MG5StartForking", "Rabbit_MG5StartForking"},
        {[](RabbitManager& r) { r.PlayForkingIdle(); }, "Rabbit_MG5Idle", "Rabbit_MG5Idle"},
        {[](RabbitManager& r) { r.PlayStopForking(); }, "Rabbit_MG5StopForking", "Rabbit_MG5Idle"},
        {[](RabbitManager& r) { r.PlayJuiceHappy(); }, "Rabbit_MG8Happy", "Rabbit_Idle"},
        {[](RabbitManager& r) { r.PlayIdle(); }, "Rabbit_Idle", "Rabbit_Idle"},
    };
    for (const Case& c : cases) {
        // Starting each row from Rabbit_Move keeps the row before from answering for it:
        // PlayJuiceHappy has settled into Rabbit_Idle by its end, so the PlayIdle row after it
        // would pass without doing anything.
        rabbit().PlayMove();
        Frames(1);
        c.play(rabbit());
        Frames(1);
        EXPECT_TRUE(animator().IsInState(c.state)) << c.state;
        Run(1.5);
        EXPECT_TRUE(animator().IsInState(c.after)) << c.state << " then " << animator().CurrentState();
        EXPECT_TRUE(Find("Figure")) << c.state;
    }
    EXPECT_FALSE(events().Contains("log", "Animator on 'Rabbit' has no state"));
}

}  // namespace
}  // namespace farm
