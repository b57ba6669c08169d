#include <gtest/gtest.h>

#include <string>

#include "CowGaugeManager.h"
#include "FruitGaugeManager.h"
#include "GaugeCheer.h"
#include "GloveSight.h"
#include "SceneFixture.h"

namespace farm {
namespace {

class GaugeTest : public testing::SceneFixture {
protected:
    void OpenGauge(const std::string& scene) {
        Open(scene);
        Frames(2);
    }
    Slider& Bar() {
        if (auto fruit = engine().FindAll<FruitGaugeManager>(); !fruit.empty()) return *fruit.front()->slider;
        return *The<CowGaugeManager>().slider;
    }
    void SetSpeed(float speed) {
        for (auto* g : engine().FindAll<FruitGaugeManager>()) g->speed = speed;
        for (auto* g : engine().FindAll<CowGaugeManager>()) g->speed = speed;
    }
    // The value the gauge will read in the next frame, then a tap anywhere in that frame.
    void TapAt(float value, Vec2 where = {3, 3}) {
        Bar().SetValue(value);
        Press(where);
        Release();
    }
    std::vector<std::string> Logged(size_t mark) {
        std::vector<std::string> lines;
        for (const LoggedEvent& e : events().Since(mark, "log")) lines.push_back(e.text);
        return lines;
    }
};

TEST_F(GaugeTest, TheFruitGaugeJudgesATapAgainstTheBandBothEndsIncluded) {
    OpenGauge("MiniGame3-2");
    const struct {
        float value;
        const char* verdict;
    } cases[] = {{0.76f, "Nice"},   {0.7601f, "Nope"}, {0.26f, "Nice"}, {0.2601f, "Nice"},
                 {0.2599f, "Nope"}, {0.5f, "Nice"},    {0.0f, "Nope"},  {0.99f, "Nope"}};
    for (const auto& c : cases) {
        const size_t mark = events().Mark();
        TapAt(c.value);
        EXPECT_EQ(Logged(mark), std::vector<std::string>{c.verdict}) << c.value;
        const bool nice = std::string(c.verdict) == "Nice";
        // The scene answers every tap, apart from the gauge: a hop and a chime, or a head shake.
        EXPECT_TRUE(events().Contains("anim", nice ? "Friend Nice" : "Friend Nope", mark)) << c.value;
        EXPECT_TRUE(events().Contains("sfx", nice ? "chime" : "hmhm", mark)) << c.value;
    }
}

TEST_F(GaugeTest, AFruitGaugeTapStopsItAtZeroForThatFrameAndTheCowGaugeStepsOn) {
    OpenGauge("MiniGame3-2");
    Bar().SetValue(0.5f);
    finger.Down(engine(), {0, 0});
    Frames(1);
    EXPECT_EQ(Bar().value(), 0) << "no step in a frame with a tap";
    finger.Up(engine());
    Frames(1);
    EXPECT_FLOAT_EQ(Bar().value(), 0.001f);

    OpenGauge("MiniGame7-2");
    SetSpeed(3);
    const size_t mark = events().Mark();
    Bar().SetValue(0.5f);
    finger.Down(engine(), {0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(Bar().value(), 0.003f) << "reset, then the frame's step";
    EXPECT_EQ(Logged(mark), std::vector<std::string>{"0.5"});
    EXPECT_TRUE(events().Contains("anim", "Cow Moo", mark));
    EXPECT_TRUE(events().Contains("sfx", "mg3_moo", mark));
}

TEST_F(GaugeTest, TheCowGaugeLogsTheValueReachedAndAnswersEveryTapAlike) {
    OpenGauge("MiniGame7-2");
    for (float value : {0.0f, 0.26f, 0.5f, 0.75f, 0.999f}) {
        const size_t mark = events().Mark();
        TapAt(value, {-5, -4});
        const std::vector<std::string> logged = Logged(mark);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NEAR(std::stod(logged[0]), value, 1e-4) << logged[0];
        EXPECT_EQ(logged[0].find_first_not_of("0123456789."), std::string::npos)
            << "a plain decimal: " << logged[0];
        EXPECT_EQ(events().Count("anim", "Cow Moo", mark), 1u);
        EXPECT_EQ(events().Count("sfx", "mg3_moo", mark), 1u);
        EXPECT_FALSE(events().Contains("sfx", "chime", mark) || events().Contains("sfx", "hmhm", mark))
            << "nothing is judged";
    }
}

TEST_F(GaugeTest, BothGaugesStepPerFrameWrapOnOneAndStandStillAtSpeedZero) {
    for (const char* scene : {"MiniGame3-2", "MiniGame7-2"}) {
        OpenGauge(scene);
        // A step per frame whatever the frame's length.
        Bar().SetValue(0);
        for (int i = 0; i < 10; ++i) engine().Frame(1.0 / 20);
        for (int i = 0; i < 10; ++i) engine().Frame(1.0 / 240);
        EXPECT_NEAR(Bar().value(), 0.020f, 1e-5) << scene;

        // A step that lands exactly on 1 wraps to 0 in that frame; one just short does not.
        SetSpeed(500);  // steps of 0.5
        Bar().SetValue(0.25f);
        Frames(1);
        EXPECT_EQ(Bar().value(), 0.75f) << scene;
        Bar().SetValue(0.5f);
        Frames(1);
        EXPECT_EQ(Bar().value(), 0) << scene;

        SetSpeed(0);
        Bar().SetValue(0);
        Run(2);
        EXPECT_EQ(Bar().value(), 0) << scene << ": still at speed 0";
        const size_t mark = events().Mark();
        TapAt(0);
        EXPECT_EQ(Logged(mark), std::vector<std::string>{std::string(scene) == "MiniGame3-2" ? "Nope" : "0"})
            << scene;
    }
}

TEST_F(GaugeTest, AnyFingerGoingDownAnywhereIsATapButHoldingIsNot) {
    OpenGauge("MiniGame3-2");
    Bar().SetValue(0.5f);
    size_t mark = events().Mark();
    Press({8, -5});  // a corner, over nothing
    EXPECT_EQ(Logged(mark).size(), 1u);
    Run(1);  // held on: no more taps, and the gauge runs again
    EXPECT_EQ(Logged(mark).size(), 1u);
    EXPECT_NEAR(Bar().value(), 0.06f, 0.002f);
    // A second finger while the first is held.
    mark = events().Mark();
    Finger second(7);
    second.Down(engine(), {-3, 1});
    Frames(1);
    EXPECT_EQ(Logged(mark).size(), 1u);
    second.Up(engine());
    Release();
}

TEST_F(GaugeTest, NeitherGaugeHasAWayOutButTheBackKey) {
    for (const char* scene : {"MiniGame3-2", "MiniGame7-2"}) {
        OpenGauge(scene);
        SetSpeed(60);  // a sweep every 17 frames: many wraps and taps
        for (int i = 0; i < 20; ++i) Tap({0, 0});
        Run(30);
        EXPECT_EQ(engine().activeScene().name(), scene);
        engine().input().PushKeyDown(Key::Back);
        engine().input().PushKeyUp(Key::Back);
        Run(2.5);
        EXPECT_EQ(engine().activeScene().name(), "Menu") << scene;
    }
}

// After 5 idle seconds a glove taps the friend, but only while the fruit gauge is in the band:
// the tap it shows is always a "Nice". The cow's glove taps whatever the gauge reads.
TEST_F(GaugeTest, AnIdleChildIsShownATapOnlyWhileItWouldBeNice) {
    OpenGauge("MiniGame3-2");
    // This engine has no art: the glove is drawn at the art's size.
    engine().SetSpriteSizes([](const std::string& s) {
        return s == "hint_hand" ? Vec2{1.6f, 2} : Vec2{1, 1};
    });
    SetSpeed(20);  // a sweep every 0.8 s
    Frames(4 * 60);
    EXPECT_FALSE(testing::GloveTip(engine())) << "not before five idle seconds";
    int shownIn = 0, shownOut = 0;
    for (int i = 0; i < 3 * 60; ++i) {
        Frames(1);
        const bool in = FruitGaugeManager::InBand(Bar().value());
        const bool shown = testing::GloveTip(engine()).has_value();
        shownIn += shown && in, shownOut += shown && !in;
    }
    EXPECT_GT(shownIn, 0);
    EXPECT_EQ(shownOut, 0) << "never out of the band";
    // Tapped where and when the glove shows: a "Nice".
    SetSpeed(1);
    while (!testing::GloveTip(engine())) Frames(1);
    const size_t mark = events().Mark();
    Tap(*testing::GloveTip(engine()));
    EXPECT_EQ(Logged(mark), std::vector<std::string>{"Nice"});
    EXPECT_FALSE(testing::GloveTip(engine())) << "the tap takes it away";

    OpenGauge("MiniGame7-2");
    Frames(5 * 60 + 10);
    EXPECT_TRUE(testing::GloveTip(engine())) << "the cow's glove, whatever the gauge reads";
}

// Neither gauge has a goal, but every fifth good tap (a "Nice"; a moo with the grass in the
// band) brings a burst of confetti and the rabbit's cheer; taps outside the band count for
// nothing, the burst ends by itself, and the stage goes on, counting on towards the next one.
TEST_F(GaugeTest, EveryFifthGoodTapBringsConfettiAndTheRabbitsCheer) {
    for (const char* scene : {"MiniGame3-2", "MiniGame7-2"}) {
        SCOPED_TRACE(scene);
        OpenGauge(scene);
        Object* confetti = The<GaugeCheer>().confetti.get();
        ASSERT_NE(confetti, nullptr);
        EXPECT_EQ(confetti->name, "Confetti");
        const Animator& rabbit = *engine().activeScene().FindObject("Rabbit")->GetComponent<Animator>();
        EXPECT_TRUE(rabbit.IsInState("RabbitGauge_Idle"));
        const size_t mark = events().Mark();
        for (int burst = 1; burst <= 2; ++burst) {
            for (int good = 1; good <= 5; ++good) {
                TapAt(0.1f);  // too soon
                TapAt(0.9f);  // too late
                EXPECT_FALSE(confetti->activeSelf())
                    << "burst " << burst << ", after " << good - 1 << " good";
                TapAt(good % 2 ? 0.26f : 0.76f);
            }
            Frames(1);
            EXPECT_TRUE(confetti->activeSelf()) << "burst " << burst;
            EXPECT_TRUE(rabbit.IsInState("RabbitGauge_Cheer")) << "burst " << burst;
            EXPECT_EQ(events().Count("sfx", "gauge_cheer", mark), static_cast<size_t>(burst));
            Run(3.3);
            EXPECT_FALSE(confetti->activeSelf()) << "a burst, not a win";
            EXPECT_TRUE(rabbit.IsInState("RabbitGauge_Idle"));
        }
        EXPECT_EQ(engine().activeScene().name(), scene) << "the stage has no end";
        const float before = Bar().value();
        Frames(1);
        EXPECT_GT(Bar().value(), before) << "the gauge runs on";
    }
}

}  // namespace
}  // namespace farm
