// The hint hand: its fingertip where the game says, whatever the glove's art; the travel's
// timing (1.5 s there, 0.25 s at rest, back to the start and 0.25 s at rest there); riding
// along with its thing; the sweep turning at its limits; and one copy at a time.
#include <gtest/gtest.h>

#include <algorithm>

#include "Animator.h"
#include "HintHand.h"
#include "TestEngine.h"

namespace farm {
namespace {

using testing::ScenesOf;

constexpr double kFrame = 1.0 / 60;

struct Board {
    Handle<Object> thing, hintTemplate;
    HintHand hint;
    Engine engine;

    explicit Board(HintHandSpec spec)
        : engine(ScenesOf({{"A", [this, spec](Scene& s) {
                                Object& t = s.CreateObject("Thing");
                                t.localPosition = {1, -2};
                                thing = &t;
                                hintTemplate = &BuildHintHand(s, spec);
                            }}})) {
        engine.Start();
    }
    Object& Show() {
        Object* shown = hint.Show(*hintTemplate, *thing);
        engine.Frame(kFrame);  // its first frame: it starts where it was put
        return *shown;
    }
    void Run(double seconds) {
        const double until = engine.time() + seconds - 1e-9;
        while (engine.time() < until) engine.Frame(kFrame);
    }
};

TEST(HintHandTest, TheFingertipOfTheGloveSitsWhereTheGameSays) {
    Board b({.name = "Hint", .fingertip = {0, 1.3f}});
    const Object& glove = *b.hintTemplate->GetChild(0);
    // The art's fingertip is 0.45 left of and 0.85 above the picture's centre.
    EXPECT_FLOAT_EQ(glove.localPosition.x - 0.45f, 0);
    EXPECT_FLOAT_EQ(glove.localPosition.y + 0.85f, 1.3f);
}

TEST(HintHandTest, TravelTakesOneAndAHalfSecondsAndRestsAQuarterAtEachEnd) {
    Board b({.name = "Hint", .mode = HintMode::Travel, .travel = {0, 3}});
    Object& hint = b.Show();
    const float fromY = b.thing->position().y, toY = fromY + 3;
    b.Run(0.75 - kFrame);
    EXPECT_NEAR(hint.position().y, fromY + 1.5f, 0.03f) << "half way at half time";
    b.Run(0.75 - kFrame);
    EXPECT_LT(hint.position().y, toY) << "not there before 1.5 s";
    b.Run(2 * kFrame);
    EXPECT_FLOAT_EQ(hint.position().y, toY);
    b.Run(0.2);
    EXPECT_FLOAT_EQ(hint.position().y, toY) << "rests at the end";
    b.Run(0.1);
    EXPECT_FLOAT_EQ(hint.position().y, fromY) << "jumps back to the thing";
    b.Run(0.15);
    EXPECT_FLOAT_EQ(hint.position().y, fromY) << "and rests there before it goes again";
    b.Run(0.3);
    EXPECT_NEAR(hint.position().y, fromY + 0.5f, 0.2f) << "the same way again, at the same pace";
}

TEST(HintHandTest, ATravellingHintWaitsAtItsThingWhereverTheThingGoes) {
    Board b({.name = "Hint", .mode = HintMode::Travel, .travel = {0, 3}});
    Object& hint = b.Show();
    b.Run(1.5 + 0.25 + 0.1);  // there, rested, back at the start and resting
    b.thing->SetPosition({-3, 0, 0});
    b.Run(kFrame);
    EXPECT_FLOAT_EQ(hint.position().x, -3);
    EXPECT_FLOAT_EQ(hint.position().y, 0);
    b.Run(0.5);
    EXPECT_FLOAT_EQ(hint.position().x, -3);
    EXPECT_GT(hint.position().y, 0.3f) << "and sets off from where the thing is now";
}

TEST(HintHandTest, APointingHintRidesAlongWithItsThing) {
    Board b({.name = "Hint", .mode = HintMode::Point});
    Object& hint = b.Show();
    b.thing->SetPosition({4, 1, 0});
    b.Run(kFrame);
    EXPECT_FLOAT_EQ(hint.position().x, 4);
    EXPECT_FLOAT_EQ(hint.position().y, 1);
}

TEST(HintHandTest, ASweepSwingsAcrossItsThingAndTurnsEarlyAtItsLimit) {
    // The thing is at x = 1; it swings 2 each way at 4 a second, but never past x = 2.
    Board b({.name = "Hint", .mode = HintMode::Sweep, .reach = 2, .speed = 4, .right = 2});
    Object& hint = b.Show();
    float highest = hint.position().x, lowest = highest;
    for (int i = 0; i < 120; ++i) {
        b.engine.Frame(kFrame);
        highest = std::max(highest, hint.position().x);
        lowest = std::min(lowest, hint.position().x);
    }
    EXPECT_NEAR(highest, 2, 0.07f) << "turned at the limit";
    EXPECT_FLOAT_EQ(lowest, -1) << "the full reach on the other side";
}

TEST(HintHandTest, ATapHintTapsInPlace) {
    Board b({.name = "Hint", .mode = HintMode::Tap});
    Object& hint = b.Show();
    b.Run(1);
    const Animator* anim = hint.GetComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->IsInState("Point"));
    EXPECT_FLOAT_EQ(hint.position().x, 1);
}

TEST(HintHandTest, ShowingAgainReplacesTheCopyOnShow) {
    Board b({.name = "Hint"});
    b.Show();
    b.Show();
    int copies = 0;
    for (const auto& o : b.engine.activeScene().objects()) copies += o->name == "Hint(Clone)";
    EXPECT_EQ(copies, 1);
    b.hint.Hide();
    b.engine.Frame(kFrame);
    EXPECT_EQ(b.engine.activeScene().FindObject("Hint(Clone)"), nullptr);
}

}  // namespace
}  // namespace farm
