// The animator: transitions at the end of a clip and on parameters, Play semantics, keyed
// values, and clip events that call named operations.
#include <gtest/gtest.h>

#include "Animator.h"
#include "SkeletonAnimation.h"
#include "TestEngine.h"

namespace farm {
namespace {

using testing::RunFor;
using testing::ScenesOf;

// Stands in for a game component that clip events call. An event carries only a name, and the
// table from Operations turns that name into a member call: Pop takes nothing, Say takes the
// event's string.
class Listener : public ComponentOf<Listener> {
public:
    int pops = 0;
    std::string lastWord;
    void Pop() { ++pops; }
    void Say(std::string word) { lastWord = std::move(word); }
    const OperationTable& Operations() const override {
        // Static, so the table is built once and the returned reference stays valid for every
        // listener.
        static const OperationTable t = {Op("Pop", &Listener::Pop), Op("Say", &Listener::Say)};
        return t;
    }
};

// One animated object with three states, shared by the tests below. The scene builder captures
// this and writes both handles through it, so the struct must not be copied or moved. The handles
// are declared before the engine, so they exist before it is built and outlive it.
struct Bunny {
    Handle<Animator> anim;
    Handle<Listener> listener;
    Engine engine{ScenesOf({{"A", [this](Scene& s) {
                                 Object& o = s.CreateObject("Bunny");
                                 listener = &o.AddComponent<Listener>();
                                 Animator& a = o.AddComponent<Animator>();
                                 auto idle = std::make_shared<AnimationClip>(1.0f, true);
                                 // An empty path means the animated object itself. The scale rises
                                 // from 1 to 1.1 and returns within one second, so a quarter of
                                 // the way through a cycle it is 1.05.
                                 idle->Key("", Channel::ScaleY, 0, 1)
                                     .Key("", Channel::ScaleY, 0.5f, 1.1f)
                                     .Key("", Channel::ScaleY, 1, 1);
                                 auto jump = std::make_shared<AnimationClip>(0.5f, false);
                                 // Rises 2 units in half a second and calls Pop halfway, at 0.25
                                 // s.
                                 jump->Key("", Channel::PositionY, 0, 0)
                                     .Key("", Channel::PositionY, 0.5f, 2)
                                     .Event(0.25f, "Pop");
                                 auto hurt = std::make_shared<AnimationClip>(0.2f, false);
                                 // An event at time 0 is the edge case: a check for events
                                 // strictly after the clip's last time would skip it.
                                 hurt->Event(0, "Say", std::string("ouch"));
                                 a.AddState("Idle", idle);
                                 a.AddState("Jump", jump);
                                 a.AddState("Hurt", hurt);
                                 // The third field says whether to wait for the clip's end. Jump
                                 // goes to Idle when it has finished, without a condition; the
                                 // empty source state below means any state, which goes to Hurt as
                                 // soon as "hit" is true.
                                 a.AddTransition({"Jump", "Idle", true, {}});
                                 a.AddTransition({"", "Hurt", false, {{"hit", true}}});
                                 anim = &a;
                             }}})};
    Bunny() { engine.Start(); }
};

// The first state added starts without a call to Play. After 2.25 s the loop is a quarter into its
// third cycle, hence 1.05.
TEST(AnimatorTest, StartsInTheFirstStateAndLoops) {
    Bunny b;
    EXPECT_EQ(b.anim->CurrentState(), "Idle");
    EXPECT_TRUE(b.engine.events().Contains("anim", "Bunny Idle"));
    RunFor(b.engine, 2.25);
    EXPECT_TRUE(b.anim->IsInState("Idle"));
    EXPECT_NEAR(b.anim->object().localScale.y, 1.05f, 0.02f);
}

TEST(AnimatorTest, AClipEndsIntoItsTransitionAndFiresItsEventOnce) {
    Bunny b;
    b.anim->Play("Jump");
    // Past the event at 0.25 s but short of the end at 0.5 s; the second run reaches 0.6 s, past
    // the end.
    RunFor(b.engine, 0.3);
    EXPECT_EQ(b.listener->pops, 1);
    EXPECT_TRUE(b.anim->IsInState("Jump"));
    RunFor(b.engine, 0.3);
    EXPECT_TRUE(b.anim->IsInState("Idle"));
    // Idle keys only the scale, so nothing overwrites the height that the jump ended on.
    EXPECT_FLOAT_EQ(b.anim->object().localPosition.y, 2) << "the last key holds";
    EXPECT_EQ(b.listener->pops, 1);
}

TEST(AnimatorTest, PlayingTheCurrentStateDoesNotRestartItUnlessAsked) {
    Bunny b;
    b.anim->Play("Jump");
    RunFor(b.engine, 0.2);
    // About 0.2 / 0.5 = 0.4 of the clip. Naming the current state again leaves this alone, while
    // giving a start time, even 0, sets it.
    const float t = b.anim->NormalizedTime();
    b.anim->Play("Jump");
    EXPECT_FLOAT_EQ(b.anim->NormalizedTime(), t);
    b.anim->Play("Jump", 0);
    EXPECT_FLOAT_EQ(b.anim->NormalizedTime(), 0);
}

TEST(AnimatorTest, AParameterTransitionFromAnyStateAndAnEventAtTheVeryStart) {
    Bunny b;
    // Setting the parameter changes no state by itself; the transition is taken when the next
    // frame updates the animator.
    b.anim->SetBool("hit", true);
    b.engine.Frame(1.0 / 60);
    EXPECT_TRUE(b.anim->IsInState("Hurt"));
    b.engine.Frame(1.0 / 60);
    EXPECT_EQ(b.listener->lastWord, "ouch");
    // Hurt lasts 0.2 s and no transition leads out of it, so it stays the current state although
    // "hit" is still true.
    RunFor(b.engine, 0.5);
    EXPECT_TRUE(b.anim->IsInState("Hurt")) << "never from a state into itself";
}

// The parameter turns true at 1.4 s, after one cycle has already ended. Judging the end by total
// time played would leave at once; here Idle still plays at 1.9 s and gives way only after 2 s.
TEST(AnimatorTest, ALoopingClipEndsOnlyAtTheEndOfACycle) {
    Bunny b;
    b.anim->AddTransition({"Idle", "Jump", true, {{"tired", true}}});
    RunFor(b.engine, 1.4);  // past the first cycle's end
    b.anim->SetBool("tired", true);
    RunFor(b.engine, 0.5);
    EXPECT_TRUE(b.anim->IsInState("Idle")) << "the second cycle plays to its end";
    RunFor(b.engine, 0.15);
    EXPECT_TRUE(b.anim->IsInState("Jump"));
}

// A clip finds its targets when it starts: a part made later is animated from the clip's next
// start (or, looping, its next cycle), and a part moved away from the animated object is no
// longer its to move.
TEST(AnimatorTest, APartIsFoundWhenItsClipStartsOrLoopsAgain) {
    Handle<Animator> anim;
    Handle<Object> rabbit;
    Engine engine(
        ScenesOf({{"A", [&](Scene& s) {
                       Object& o = s.CreateObject("Rabbit");
                       rabbit = &o;
                       s.CreateObject("Ears", &o);
                       anim = &o.AddComponent<Animator>();
                       auto wiggle = std::make_shared<AnimationClip>(1.0f, true);
                       // Both keys hold the same value, so the part sits at 3 at whatever time it
                       // is read, provided the clip has found it. The other clip does the same
                       // with 5 on X, which keeps the two clips' effects apart.
                       wiggle->Key("Ears", Channel::PositionY, 0, 3).Key("Ears", Channel::PositionY, 1, 3);
                       auto still = std::make_shared<AnimationClip>(1.0f, false);
                       still->Key("Ears", Channel::PositionX, 0, 5).Key("Ears", Channel::PositionX, 1, 5);
                       anim->AddState("Wiggle", wiggle);
                       anim->AddState("Still", still);
                   }}}));
    engine.Start();
    RunFor(engine, 0.1);
    Object* ears = rabbit->Find("Ears");
    EXPECT_FLOAT_EQ(ears->localPosition.y, 3);

    // New ears in place of the old: the looping clip picks them up at its next cycle.
    engine.Destroy(*ears);
    // The clip runs on to 0.2 s with its target gone. The next two runs end at 0.5 s, still in the
    // first cycle, and at 1.1 s, just into the second.
    RunFor(engine, 0.1);
    Object& newEars = engine.CreateObject("Ears", rabbit.get());
    RunFor(engine, 0.3);
    EXPECT_FLOAT_EQ(newEars.localPosition.y, 0) << "not searched for again every frame";
    RunFor(engine, 0.6);
    EXPECT_FLOAT_EQ(newEars.localPosition.y, 3) << "found again when the loop came round";

    // Ears taken off the rabbit are no longer the clip's; a clip that starts finds the new ones.
    Object& looseEars = newEars;
    // Put back to zero after leaving the rabbit, so that any later write by the clip would show.
    looseEars.SetParent(nullptr);
    looseEars.localPosition = {0, 0, 0};
    Object& thirdEars = engine.CreateObject("Ears", rabbit.get());
    // The third ears are made before this call because a clip looks for its parts as it starts.
    anim->Play("Still");
    RunFor(engine, 0.1);
    EXPECT_FLOAT_EQ(thirdEars.localPosition.x, 5);
    EXPECT_FLOAT_EQ(looseEars.localPosition.x, 0);
}

TEST(AnimatorTest, TheSkeletonPlaysOnceOrLooping) {
    Handle<SkeletonAnimation> skel;
    Engine engine(ScenesOf({{"A", [&](Scene& s) {
                                 Object& o = s.CreateObject("Sleeper");
                                 skel = &o.AddComponent<SkeletonAnimation>();
                                 // One clip serves under both names. Whether it loops is decided
                                 // by the last argument of SetAnimation, not by the clip.
                                 auto nod = std::make_shared<AnimationClip>(0.5f);
                                 nod->Key("", Channel::RotationZ, 0, 0).Key("", Channel::RotationZ, 0.5f, 10);
                                 skel->AddAnimation("sleepy start", nod);
                                 skel->AddAnimation("sleepy idle", nod);
                             }}}));
    engine.Start();
    skel->SetAnimation(0, "sleepy start", false);
    // Twice the clip's length: played once, it is complete and holds its last key of 10 degrees,
    // while the looping run below has gone through two cycles and is still not complete.
    RunFor(engine, 1.0);
    EXPECT_TRUE(skel->IsComplete(0));
    EXPECT_NEAR(skel->object().localRotation.ZAngleDegrees(), 10, 0.01f);
    skel->SetAnimation(0, "sleepy idle", true);
    RunFor(engine, 1.0);
    EXPECT_FALSE(skel->IsComplete(0));
    EXPECT_EQ(skel->CurrentAnimation(0), "sleepy idle");
    EXPECT_TRUE(engine.events().Contains("skeleton", "Sleeper 0 sleepy idle"));
}

}  // namespace
}  // namespace farm
