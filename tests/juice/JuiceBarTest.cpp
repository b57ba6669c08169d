// The juice bar through presses, drags and releases on the real scene: carrying the glass,
// pouring, right and wrong juices, the hints of both phases, the win, and the bot that wins.
#include <set>

#include "AppFixture.h"
#include "GlassHome.h"
#include "JuiceBarBot.h"
#include "JuiceBarManager.h"
#include "JuiceBarScene.h"
#include "JuiceDispenser.h"
#include "VectorMath.h"

namespace farm {
namespace {

using testing::AppFixture;

// Shared helpers for the tests below. Positions are in world units, and each gesture goes through
// the simulated finger, so a test plays the game as a child would and then reads the manager's
// state and the event log.
class JuiceBarTest : public AppFixture {
protected:
    void SetUp() override {
        StartApp("MiniGame8");
        // This half second counts towards the idle time before the first hint: the hint test adds
        // 4.4 s and expects nothing at 4.9 s, then 0.2 s more and expects the hint at 5.1 s. A
        // change here moves those figures.
        Run(0.5);
    }
    JuiceBarManager& game() { return *JuiceBarManager::instance; }
    GlassHome& home() { return *GlassHome::instance; }
    Object& emptyGlass() { return *home().emptyGlass; }
    // A reference into the live order picture, not a copy. A test that compares orders over time
    // must copy the string before it serves, as the next order changes it.
    const std::string& order() { return game().orderPicture->sprite.name; }

    JuiceDispenser& Dispenser(int place) {
        return *game().dispensers.at(place)->GetComponent<JuiceDispenser>();
    }
    // Asks the game's own matching rule for each place in turn, so the answer follows the current
    // order. Call it again after a right glass is served; a reference kept from the round before
    // may by then be a wrong juice. Throws if no dispenser matches.
    JuiceDispenser& Right() {
        for (int i = 0; i < 3; ++i)
            if (game().Matches(Dispenser(i).object())) return Dispenser(i);
        throw std::logic_error("no dispenser pours the order");
    }
    // Gives the first dispenser in slot order that doesn't match. Two of the three are wrong in
    // any round, and repeated calls within one round give the same one.
    JuiceDispenser& Wrong() {
        for (int i = 0; i < 3; ++i)
            if (!game().Matches(Dispenser(i).object())) return Dispenser(i);
        throw std::logic_error("every dispenser pours the order");
    }
    // The spot under the tap where a glass has to be let go, 4 units below the dispenser's centre.
    // The hint tests expect the glove to arrive at this same offset.
    Vec2 GlassPlace(const JuiceDispenser& d) { return d.object().position().xy() - Vec2{0, 4}; }
    Vec2 Jar(const JuiceDispenser& d) { return d.object().position().xy() + Vec2{0, 0.4f}; }

    // Presses, moves in ten equal steps of one frame each, then lifts: 12 frames in all. From x =
    // 0 to x = 5 the finger goes 0.5 a frame, and the tenth step lands on the target itself, so
    // the release happens exactly there.
    void Drag(Vec2 from, Vec2 to) {
        _finger.Down(engine(), from);
        Frame();
        for (int i = 1; i <= 10; ++i) {
            _finger.MoveTo(engine(), from + (to - from) * (i / 10.0f));
            Frame();
        }
        _finger.Up(engine());
        Frame();
    }
    // Starts at the home spot, wherever the glass really is. With a glass already under a tap this
    // drags from an empty home, which one test below relies on; to move a standing glass, call
    // Drag from its GlassPlace.
    void CarryTo(Vec2 to) { Drag(home().object().position().xy(), to); }
    // Pours at this dispenser and waits for the filling to end.
    void PourAt(JuiceDispenser& d) {
        // The assertion after this leaves only the helper when it fails, so the calling test still
        // runs on and may report further failures.
        CarryTo(GlassPlace(d));
        ASSERT_TRUE(d.hasGlass());
        TapWorld(Jar(d));
        // Covers the stream's lead and the filling exactly, with no margin: callers check the
        // verdict's sounds directly after this returns.
        Run(JuiceDispenser::kStreamLead + JuiceDispenser::kFillSeconds);
    }
    void ServeRight() {
        PourAt(Right());
        // The empty glass is hidden while a right one is being served, so its return marks the
        // next round. After the sixth glass the game ends instead, and the second condition stops
        // the wait there.
        ASSERT_TRUE(RunUntil([&] { return emptyGlass().activeSelf() || game().isGameOver(); }, 4));
    }
    std::vector<std::string> DispenserNames() {
        std::vector<std::string> names;
        for (int i = 0; i < 3; ++i) names.push_back(game().dispensers.at(i)->name);
        return names;
    }
};

TEST_F(JuiceBarTest, TheThreeJuicesStandInARandomOrderAndTheOrderNamesOneOfThem) {
    const std::set<std::string> all = {"JusMang(Clone)", "JusNgis(Clone)", "JusWor(Clone)"};
    const std::vector<std::string> names = DispenserNames();
    // Comparing as a set ignores the places but still catches a duplicate: two equal juices would
    // leave only two names.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), all);
    EXPECT_TRUE(emptyGlass().activeSelf());
    EXPECT_EQ(game().round, 1);
    // Right throws when nothing matches, so this alone shows that the order can be filled by a
    // dispenser on the counter.
    EXPECT_NO_THROW(Right());
    EXPECT_EQ(game().currentDispenserToHint(), &Right().object());
}

struct MissCase {
    const char* name;
    Vec2 at;
};

class MissedDropTest : public JuiceBarTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(MissedDropTest, AGlassLetGoOffEveryGlassPlaceGoesHomeAndKeepsPhaseOne) {
    const Vec3 start = emptyGlass().position();
    // Taken before the drag, so that the counts below cover this one gesture and not the scene's
    // opening.
    const size_t mark = engine().events().Mark();
    CarryTo(GetParam().at);
    EXPECT_TRUE(emptyGlass().activeSelf());
    EXPECT_TRUE(SamePosition(emptyGlass().position(), start));
    EXPECT_EQ(game().hintPhase(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Dispenser(i).hasGlass());
    EXPECT_EQ(Count("sfx", "pop", mark), 1u) << "picked up with a sound";
    EXPECT_EQ(Count("sfx", "whoosh", mark), 1u) << "and sent home with one";
    EXPECT_EQ(Count("anim", "EmptyGlass Held", mark), 1u);
    EXPECT_EQ(Count("anim", "EmptyGlass Back", mark), 1u) << "landing with a bounce";
    EXPECT_EQ(Count("sfx", "mg8_clink", mark), 0u);
}

// The places cover a dispenser's own body, bare counter, the order bubble and a gap between glass
// places. BackHome lets go on the home spot itself and still expects the full pick-up and return,
// sounds included.
INSTANTIATE_TEST_SUITE_P(Places, MissedDropTest,
                         ::testing::Values(MissCase{"OnADispensersJar",
                                                    {JuiceBarLayout::kDispenserX[1], 2.3f}},
                                           MissCase{"OnTheEmptyCounter", {6.5f, -4.0f}},
                                           MissCase{"OnTheOrderBubble", {-5.7f, 1.2f}},
                                           MissCase{"BetweenTwoPlaces", {-0.75f, -2.1f}},
                                           MissCase{"BackHome", JuiceBarLayout::kGlassHome}),
                         [](const auto& info) { return info.param.name; });

TEST_F(JuiceBarTest, TappingADispenserWithoutAGlassDoesNothing) {
    const size_t mark = engine().events().Mark();
    for (int i = 0; i < 3; ++i) TapWorld(Jar(Dispenser(i)));
    // Waits so that a pour which merely started late would also be caught.
    Run(2);
    EXPECT_EQ(engine().events().Since(mark, "sfx").size(), 0u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Dispenser(i).routineAllowed);
        EXPECT_FALSE(Dispenser(i).stream->enabled);
        EXPECT_EQ(Count("anim", Dispenser(i).object().name + " " + Dispenser(i).juiceName, mark), 0u);
    }
    EXPECT_TRUE(emptyGlass().activeSelf());
}

TEST_F(JuiceBarTest, AWrongJuiceKeepsTheOrderAndTheSameDispenserPoursAgainAtOnce) {
    JuiceDispenser& wrong = Wrong();
    const std::string ordered = order();
    const size_t mark = engine().events().Mark();
    PourAt(wrong);
    EXPECT_EQ(Count("sfx", "hmhm", mark), 1u);
    EXPECT_EQ(Count("anim", "Rabbit Rabbit_Sad", mark), 1u);
    EXPECT_EQ(Count("sfx", "chime", mark), 0u);
    EXPECT_EQ(order(), ordered);
    EXPECT_EQ(game().round, 1);
    EXPECT_TRUE(emptyGlass().activeSelf()) << "the empty glass is back home";
    EXPECT_FALSE(wrong.hasGlass());

    // No time passes between the two pours, so the dispenser must take a glass again as soon as
    // the wrong verdict is given. The counts after it run from the same mark, hence 2 rather than
    // 1.
    PourAt(wrong);
    EXPECT_EQ(Count("sfx", "mg8_pour", mark), 2u);
    EXPECT_EQ(Count("anim", wrong.object().name + " " + wrong.juiceName, mark), 2u)
        << "the filling plays again";
    EXPECT_EQ(Count("sfx", "hmhm", mark), 2u);
}

TEST_F(JuiceBarTest, ARightJuiceIsServedToTheRabbitAndANewOrderFollows) {
    JuiceDispenser& right = Right();
    // Drops the first three characters of the parent's name and keeps the number. Place "2" gives
    // the animation "GelasBubble 2" and, less one, child index 1 of the serving display.
    const std::string place = right.object().parent()->name.substr(3);
    const size_t mark = engine().events().Mark();
    PourAt(right);
    EXPECT_EQ(Count("sfx", "chime", mark), 1u);
    EXPECT_EQ(Count("anim", "GelasBubble " + place, mark), 1u)
        << "the display carries the glass from its place";
    const Object* served = game().servingDisplay->GetChild(std::stoi(place) - 1);
    // Must be read before the next order appears, while the picture still shows the juice just
    // served.
    EXPECT_EQ(served->GetComponent<SpriteRenderer>()->sprite.name, order());
    EXPECT_FALSE(emptyGlass().activeSelf()) << "the glass is being served";

    // One second after the filling the bubble is gone and the rabbit is happy; by three seconds
    // the next round has begun.
    Run(1);
    EXPECT_FALSE(game().bubble->activeSelf());
    EXPECT_EQ(Count("anim", "Rabbit Rabbit_MG8Happy", mark), 1u);
    Run(2);
    EXPECT_TRUE(game().bubble->activeSelf());
    EXPECT_EQ(game().round, 2);
    EXPECT_TRUE(emptyGlass().activeSelf());
}

TEST_F(JuiceBarTest, TheDispensersKeepTheirPlacesForSixOrdersWhichMayRepeat) {
    const std::vector<std::string> names = DispenserNames();
    std::vector<std::string> orders;
    // Stops after five servings, which bring the round to 6. A sixth would win and remove the
    // dispensers whose names are compared here.
    for (int round = 1; round <= 5; ++round) {
        orders.push_back(order());
        ServeRight();
        EXPECT_EQ(DispenserNames(), names) << "after order " << round;
    }
    EXPECT_EQ(game().round, 6);
    bool repeated = false;
    for (size_t i = 1; i < orders.size(); ++i) repeated = repeated || orders[i] == orders[i - 1];
    // Rests on the fixed random seed. Another seed, or a change in how many random numbers are
    // drawn before an order, can make this fail although the game still allows repeats.
    EXPECT_TRUE(repeated) << "with this seed an order comes twice in a row";
}

TEST_F(JuiceBarTest, TheSixthRightGlassWinsAndNoHintShowsAfterwards) {
    std::vector<std::string> orders;
    for (int round = 1; round <= 6; ++round) {
        orders.push_back(order());
        ServeRight();
        // After round 2 the glasses at index 0 and 1 show and the other four stay hidden.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(game().servedGlasses.at(i)->object().activeSelf(), i < round) << "glass " << i + 1;
    }
    EXPECT_TRUE(game().isGameOver());
    EXPECT_TRUE(game().confetti->activeSelf());
    EXPECT_FALSE(game().bubble->activeSelf());
    EXPECT_GE(Count("anim", "Rabbit Rabbit_Win"), 1u);
    EXPECT_EQ(Count("sfx", "win"), 1u);
    // The dispensers are looked for one frame after the win, not in the same frame.
    Frame();
    EXPECT_TRUE(engine().FindAll<JuiceDispenser>().empty()) << "the dispensers vanish";
    const double won = engine().time();
    // Stays inside the three seconds between the win and the closing cut-in, while the scene is
    // still there to inspect.
    Run(2.5);
    for (int i = 0; i < 6; ++i) {  // what the child made stays in view through the win
        const SpriteRenderer& glass = *game().servedGlasses.at(i);
        EXPECT_TRUE(glass.object().activeInHierarchy() && glass.enabled) << "glass " << i + 1;
        EXPECT_EQ(glass.sprite.name, orders[i]) << "glass " << i + 1;
    }
    EXPECT_FALSE(game().isShowingHint());
    EXPECT_EQ(game().currentHint(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 3));
    EXPECT_NEAR(TimeOf("anim", "GameManager CutIn"), won + 3.0, 0.1);
}

TEST_F(JuiceBarTest, ThePhaseOneHintCarriesTheGlassFromItsHomeToTheRightDispenser) {
    Run(4.4);
    ASSERT_FALSE(game().isShowingHint());
    Run(0.2);
    ASSERT_TRUE(game().isShowingHint());
    // Kept as a handle because the hint is destroyed later in the test: the handle then tests
    // false, whereas the plain reference below must no longer be used.
    const Handle<Object> shown = game().currentHint();
    ASSERT_TRUE(shown);
    Object& hint = *shown;
    const Vec3 start = game().object().position() + Vec3{5.27f, -3.98f, 0};
    EXPECT_TRUE(SamePosition(start, Vec3(JuiceBarLayout::kGlassHome))) << "it starts on the glass";
    const Vec3 target = Right().object().position() - Vec3{0, 4, 0};
    ASSERT_TRUE(RunUntil([&] { return SamePosition(hint.position(), target); }, 3));
    // The short limit is what tells a jump from a glide back.
    ASSERT_TRUE(RunUntil([&] { return SamePosition(hint.position(), start); }, 0.3)) << "and jumps back";
    ASSERT_TRUE(RunUntil([&] { return SamePosition(hint.position(), target); }, 3)) << "to show it again";

    _finger.Down(engine(), {6.5f, 3.5f});
    Frame();
    EXPECT_FALSE(shown) << "a touch takes it away";
    EXPECT_FALSE(game().isShowingHint());
    _finger.Up(engine());
    Frame();
}

// The glove goes at a speed of two thirds of the way from the manager to the dispenser each
// second: a near dispenser is shown slowly, a far one quickly, neither in a fixed time.
TEST_F(JuiceBarTest, ThePhaseOneGloveTravelsAtASpeedSetByTheDispensersDistance) {
    ASSERT_TRUE(RunUntil([&] { return game().isShowingHint(); }, 5));
    Object& hint = *game().currentHint();
    const double shown = engine().time();
    const Vec3 start = hint.position();
    const Vec3 target = Right().object().position() - Vec3{0, 4, 0};
    // Measured to the dispenser itself, while the glove's way ends 4 units below it. With d = 6
    // the speed is 4 a second, so a way of 8 units takes 2 s.
    const float d = (Right().object().position() - game().object().position()).xy().Length();
    const float way = (target - start).xy().Length();
    const double expected = way / (2 * d / 3);
    ASSERT_TRUE(RunUntil([&] { return SamePosition(hint.position(), target); }, 3));
    EXPECT_NEAR(engine().time() - shown, expected, 2 * kFrame)
        << way << " units at " << 2 * d / 3 << " a second";
}

TEST_F(JuiceBarTest, ThePhaseTwoHintTapsTheDispenserHoldingTheGlassEvenAWrongOne) {
    JuiceDispenser& wrong = Wrong();
    CarryTo(GlassPlace(wrong));
    ASSERT_EQ(game().hintPhase(), 2);
    EXPECT_EQ(game().currentHint(), nullptr) << "not before the child has been idle";
    // The idle time starts afresh with the drop, so the wait is a full five seconds and a little
    // more.
    Run(5.1);
    ASSERT_TRUE(game().isShowingHint());
    Object& hint = *game().currentHint();
    EXPECT_TRUE(SamePosition(hint.position(), wrong.object().position()));
    Run(2);
    EXPECT_TRUE(SamePosition(hint.position(), wrong.object().position())) << "it taps in place";
}

TEST_F(JuiceBarTest, TheEmptyHomeGivesNoSecondGlassWhileOneStandsUnderATap) {
    JuiceDispenser& first = Wrong();
    CarryTo(GlassPlace(first));
    ASSERT_TRUE(first.hasGlass());
    JuiceDispenser& other = &Right() == &first ? Wrong() : Right();
    // Presses the home spot while its glass stands under the first tap, so the drag should carry
    // nothing.
    CarryTo(GlassPlace(other));
    EXPECT_FALSE(other.hasGlass());
    EXPECT_TRUE(first.hasGlass());
    EXPECT_FALSE(emptyGlass().activeSelf());
}

TEST_F(JuiceBarTest, AGlassTakenFromUnderATapGoesWhereItIsLetGo) {
    JuiceDispenser& wrong = Wrong();
    CarryTo(GlassPlace(wrong));
    // Goes from one tap straight to the other without passing through home, and the phase stays at
    // 2 because a glass still stands under a tap.
    Drag(GlassPlace(wrong), GlassPlace(Right()));
    EXPECT_FALSE(wrong.hasGlass());
    EXPECT_TRUE(Right().hasGlass());
    EXPECT_EQ(game().hintPhase(), 2);

    Drag(GlassPlace(Right()), {6.5f, -4.0f});
    EXPECT_FALSE(Right().hasGlass());
    EXPECT_TRUE(emptyGlass().activeSelf());
    EXPECT_TRUE(SamePosition(emptyGlass().position(), Vec3(JuiceBarLayout::kGlassHome)));
    EXPECT_EQ(game().hintPhase(), 1);
}

TEST_F(JuiceBarTest, WhileItPoursTheGlassStaysAndASecondTapDoesNothing) {
    JuiceDispenser& right = Right();
    CarryTo(GlassPlace(right));
    const size_t mark = engine().events().Mark();
    TapWorld(Jar(right));
    EXPECT_EQ(game().hintPhase(), 1) << "the tap sets phase 1 at once";
    TapWorld(Jar(right));
    // Tried directly after the taps, while the pour is still running. The counts come only after
    // two more seconds, when a second pour would have shown itself.
    Drag(GlassPlace(right), {6.5f, -4.0f});
    EXPECT_TRUE(right.hasGlass()) << "the glass cannot be taken while it fills";
    EXPECT_FALSE(emptyGlass().activeSelf());
    Run(2);
    EXPECT_EQ(Count("sfx", "mg8_pour", mark), 1u);
    EXPECT_EQ(Count("sfx", "chime", mark), 1u);
}

TEST_F(JuiceBarTest, TheBotWinsByTouchesAlone) {
    std::unique_ptr<Bot> bot = MakeJuiceBarBot();
    ASSERT_TRUE(RunUntil(
        [&] {
            // Checked before the bot acts, so it makes no touch in the menu once the game is won.
            if (sceneName() == "Menu") return true;
            bot->Act(engine());
            return false;
        },
        90))
        << bot->Trouble();
    // Six right pours and no wrong one: the bot reads the order rather than trying each tap.
    EXPECT_EQ(Count("sfx", "chime"), 6u);
    EXPECT_EQ(Count("sfx", "hmhm"), 0u);
    EXPECT_EQ(bot->Trouble(), "");
}

}  // namespace
}  // namespace farm
