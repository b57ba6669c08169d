// Idle loops at rest: a scene nobody touches for the quiet time lets its idle loops end their
// cycle and hold their first pose, while their clocks, events and transitions run exactly as
// an unmarked twin's do; the first touch (or a new scene) wakes them from that pose; a loop
// with a frame rate to rest at goes on at that rate, one with a pause plays a cycle and holds
// between; and a state entered at rest still shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Animator.h"
#include "SkeletonAnimation.h"
#include "TestEngine.h"

namespace farm {
namespace {

using testing::RunFor;
using testing::ScenesOf;

class Counter : public ComponentOf<Counter> {
public:
    int pops = 0;
    void Pop() { ++pops; }
    const OperationTable& Operations() const override {
        static const OperationTable t = {Op("Pop", &Counter::Pop)};
        return t;
    }
};

// Two bunnies breathing alike, a "Pop" half way through every breath; the first one's breath
// is an idle loop. Both jump at the end of a breath once "jump" is set, and breathe again after.
struct Twins {
    Handle<Animator> idle, plain;
    Handle<Counter> idlePops, plainPops;
    Engine engine{ScenesOf({{"A", [this](Scene& s) { Build(s); }}, {"B", [this](Scene& s) { Build(s); }}})};

    void Build(Scene& s) {
        for (const char* name : {"Resting", "Plain"}) {
            Object& o = s.CreateObject(name);
            Counter& counter = o.AddComponent<Counter>();
            Animator& a = o.AddComponent<Animator>();
            auto breathe = std::make_shared<AnimationClip>(1.0f, true);
            breathe->Key("", Channel::ScaleY, 0, 1)
                .Key("", Channel::ScaleY, 0.5f, 1.2f)
                .Key("", Channel::ScaleY, 1, 1);
            breathe->Event(0.5f, "Pop");
            auto jump = std::make_shared<AnimationClip>(0.5f, false);
            jump->Key("", Channel::ScaleY, 0, 1.4f).Key("", Channel::ScaleY, 0.5f, 1.4f);
            a.AddState("Breathe", breathe);
            a.AddState("Jump", jump);
            a.AddTransition({"Breathe", "Jump", true, {{"jump", true}}});
            a.AddTransition({"Jump", "Breathe", true, {}});
            if (std::string(name) == "Resting") {
                a.SetIdleLoop("Breathe");
                idle = &a, idlePops = &counter;
            } else {
                plain = &a, plainPops = &counter;
            }
        }
    }
    Twins() { engine.Start(); }
    float scale() const { return idle->object().localScale.y; }
    void Touch() {
        engine.input().PushPointerDown(Input::kMouse, {1, 1});
        engine.Frame(1.0 / 60);
        engine.input().PushPointerUp(Input::kMouse, {1, 1});
        engine.Frame(1.0 / 60);
    }
};

TEST(IdleLoopTest, LeftAloneALoopEndsItsBreathAndHoldsWhileItsClockRunsOn) {
    Twins t;
    RunFor(t.engine, 0.5);
    t.Touch();  // the quiet time now ends half way through a breath
    while (!t.engine.rest().atRest()) t.engine.Frame(1.0 / 60);
    const float resting = t.scale();
    EXPECT_GT(resting, 1.1f) << "mid-breath when the rest begins";
    t.engine.Frame(1.0 / 60);
    EXPECT_NE(t.scale(), resting) << "the breath under way is finished first";
    RunFor(t.engine, 1);
    EXPECT_FLOAT_EQ(t.scale(), 1) << "then it holds the first pose";
    for (int i = 0; i < 90; ++i) {
        t.engine.Frame(1.0 / 60);
        ASSERT_FLOAT_EQ(t.scale(), 1) << "frame " << i;
    }
    EXPECT_EQ(t.idlePops->pops, t.plainPops->pops) << "its events came as the twin's did";
    EXPECT_TRUE(t.idle->IsInState("Breathe")) << "resting is no state of its own";

    // A transition waiting for the end of a breath comes on the same frame as the twin's.
    const size_t mark = t.engine.events().Mark();
    t.idle->SetBool("jump", true);
    t.plain->SetBool("jump", true);
    RunFor(t.engine, 1.6);
    const std::vector<LoggedEvent> entered = t.engine.events().Since(mark, "anim");
    ASSERT_GE(entered.size(), 4u) << "the jump and the breath after it, each twin";
    ASSERT_EQ(entered.size() % 2, 0u);
    for (size_t i = 0; i < entered.size(); i += 2) {
        EXPECT_EQ(entered[i].time, entered[i + 1].time);
        EXPECT_EQ(entered[i].text.substr(entered[i].text.find(' ')),
                  entered[i + 1].text.substr(entered[i + 1].text.find(' ')));
    }
}

TEST(IdleLoopTest, AStateEnteredAtRestShowsItsFirstPose) {
    Twins t;
    RunFor(t.engine, 12);
    t.idle->Play("Jump");
    RunFor(t.engine, 0.25);
    EXPECT_FLOAT_EQ(t.scale(), 1.4f) << "what is not idle plays at rest as ever";
    RunFor(t.engine, 0.5);
    ASSERT_TRUE(t.idle->IsInState("Breathe"));
    EXPECT_FLOAT_EQ(t.scale(), 1) << "the jump's pose does not linger on the resting breath";
}

TEST(IdleLoopTest, TheFirstTouchOrANewSceneWakesItFromItsFirstPose) {
    Twins t;
    RunFor(t.engine, 12.3);
    ASSERT_FLOAT_EQ(t.scale(), 1);
    t.Touch();
    EXPECT_FALSE(t.engine.rest().atRest());
    EXPECT_GT(t.scale(), 1) << "breathing again";
    EXPECT_LT(t.scale(), 1.02f) << "from the start of a breath, not with a jump to the middle of one";
    RunFor(t.engine, 0.5);
    EXPECT_GT(t.scale(), 1.15f);

    RunFor(t.engine, 11);
    ASSERT_TRUE(t.engine.rest().atRest());
    t.engine.LoadScene("B");
    t.engine.Frame(1.0 / 60);
    EXPECT_FALSE(t.engine.rest().atRest()) << "a new scene shows its idle life before it rests";
    RunFor(t.engine, 0.25);
    EXPECT_GT(t.scale(), 1.05f);
}

TEST(IdleLoopTest, ASkeletonLoopWithARestRateGoesOnAtThatRate) {
    Handle<SkeletonAnimation> skeleton;
    Engine engine(ScenesOf({{"A", [&](Scene& s) {
                                 skeleton = &s.CreateObject("Sleeper").AddComponent<SkeletonAnimation>();
                                 auto breath = std::make_shared<AnimationClip>(2.0f, true);
                                 breath->Key("", Channel::ScaleY, 0, 1, Ease::Linear)
                                     .Key("", Channel::ScaleY, 1, 1.5f, Ease::Linear)
                                     .Key("", Channel::ScaleY, 2, 1);
                                 skeleton->AddAnimation("sleepy idle", breath);
                                 skeleton->SetIdleLoop("sleepy idle", 4);
                                 skeleton->SetAnimation(0, "sleepy idle", true);
                             }}}));
    engine.Start();
    auto changes = [&](double seconds) {
        int n = 0;
        float last = skeleton->object().localScale.y;
        for (long i = 0; i < std::lround(seconds * 60); ++i) {
            engine.Frame(1.0 / 60);
            n += skeleton->object().localScale.y != last;
            last = skeleton->object().localScale.y;
        }
        return n;
    };
    EXPECT_GT(changes(2), 100) << "awake, every frame";
    RunFor(engine, 9);
    EXPECT_NEAR(changes(4), 16, 1) << "at rest, four pictures a second";
}

TEST(IdleLoopTest, ALoopWithARestPausePlaysACycleThenHoldsItsFirstPoseAndAgain) {
    Twins t;
    t.idle->SetRestPause("Breathe", 2);
    RunFor(t.engine, 0.5);
    t.Touch();  // the quiet time now ends half way through a breath
    while (!t.engine.rest().atRest()) t.engine.Frame(1.0 / 60);
    // Frame by frame, whether the picture moved: the breath under way, then 2 s held, a breath...
    std::vector<std::pair<bool, int>> runs;
    float last = t.scale();
    for (int i = 0; i < 8 * 60; ++i) {
        t.engine.Frame(1.0 / 60);
        const bool moved = t.scale() != last;
        last = t.scale();
        if (runs.empty() || runs.back().first != moved)
            runs.push_back({moved, 1});
        else
            ++runs.back().second;
    }
    ASSERT_GE(runs.size(), 5u);
    EXPECT_TRUE(runs[0].first) << "the breath under way is finished";
    for (size_t i = 1; i + 1 < runs.size(); ++i)
        EXPECT_NEAR(runs[i].second, runs[i].first ? 60 : 120, 2) << (runs[i].first ? "a breath" : "held");
    EXPECT_EQ(t.idlePops->pops, t.plainPops->pops) << "its events came as the twin's did";

    while (t.scale() != 1) t.engine.Frame(1.0 / 60);  // held, or at the end of a breath
    t.Touch();
    EXPECT_GT(t.scale(), 1) << "woken, it breathes again at once";
    EXPECT_LT(t.scale(), 1.02f) << "from the first pose";
}

}  // namespace
}  // namespace farm
