// The flour mill through the real scene and the real finger: the stones and the lock, the
// grain choice, the crank (its direction rule at rest, the sign-carrying turn, the reset),
// the check of the order, the idle hints, the cow, and the win into the bread stage.
#include <cmath>
#include <vector>

#include "AppFixture.h"
#include "FlourMillBot.h"
#include "FlourMillManager.h"
#include "FlourMillScene.h"
#include "GrainButton.h"
#include "HintHand.h"
#include "MillFamily.h"
#include "MillHandle.h"
#include "MillStone.h"
#include "SceneFixture.h"
#include "SpriteRenderer.h"
#include "VectorMath.h"

namespace farm {
namespace {

using testing::AppFixture;

// Radians in one degree. The angles in these tests are in degrees, while std::cos and std::sin
// take radians.
constexpr float kDegToRad = 0.017453293f;

// World position of the knob when the arm stands at the given angle, counterclockwise from the
// right of the pivot. Knob(0) lies one arm length to the right, where the handle rests, and
// Knob(-90) one arm length straight below. Clockwise cranking therefore runs through falling
// angles.
Vec2 Knob(float degrees) {
    return kMillHandlePivot +
           Vec2{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)} * kMillArmLength;
}

class FlourMillTest : public AppFixture {
protected:
    // The half second lets the scene settle before a test acts. What happens in it is already in
    // the event log, which is why the first bell can be counted without a mark.
    void SetUp() override {
        StartApp(kFlourMillScene);
        Run(0.5);
    }
    FlourMillManager& mill() { return *FlourMillManager::instance; }
    MillHandle& handle() { return *mill().millHandle; }
    Quat Rotation() { return handle().object().localRotation; }

    // Taps the stones in list order. A tapped stone keeps its place in the list, so the indices
    // stay valid while the stones go.
    void TapStones() {
        for (const Handle<Object>& stone : mill().stones) TapWorld(stone->position().xy());
    }
    // Picks the grain button that matches the current order, or the first one in the list that
    // does not. The choice is made at the moment of the call: after a new order, a reference taken
    // earlier still names the same button but may no longer be the ordered one.
    GrainButton& Grain(bool ordered) {
        GrainButton* right = mill().OrderedGrain();
        if (ordered) return *right;
        for (const Handle<GrainButton>& g : mill().grains)
            if (g.get() != right) return *g;
        return *right;
    }
    void TapGrain(const GrainButton& grain) { TapWorld(grain.object().position().xy()); }
    const std::string& Hopper() { return mill().hopper->sprite.name; }

    // Presses the knob at rest and takes it clockwise round to `to` degrees, three a frame.
    void CrankTo(float to = -262) {
        // The press has to land on the knob at rest, so a handle that is still swinging back must
        // be waited for first, see WaitForRest.
        _finger.Down(engine(), Knob(0));
        Frame();
        // The last step is cut short by the max: from -261 the next angle would be -264, so the
        // finger stops at -262. The finger stays down at the end, and the caller decides when to
        // lift it.
        for (float a = 0; a > to; a -= 3) {
            _finger.MoveTo(engine(), Knob(std::max(a - 3, to)));
            Frame();
            if (handle().isEnding()) break;
        }
    }
    // A whole turn, held until the mill takes it, then let go.
    void Turn() {
        // The handle may still trail the finger when CrankTo returns, so the wait goes on with the
        // finger held. Both states are accepted, because the ending may already have passed into
        // the swing back. A failed assertion leaves only this helper, not the calling test.
        CrankTo();
        ASSERT_TRUE(RunUntil([&] { return handle().isEnding() || handle().isReseting(); }, 3))
            << "the turn completes";
        _finger.Up(engine());
        Frame();
    }
    // Passes at once when the handle is neither ending nor swinging back, so it belongs after
    // Turn, which returns while the handle is still on its way.
    void WaitForRest() {
        ASSERT_TRUE(RunUntil([&] { return !handle().isEnding() && !handle().isReseting(); }, 5));
    }
};

TEST_F(FlourMillTest, TheStonesLockTheHandleAndTheMarkerVisitsThemInTurn) {
    EXPECT_TRUE(handle().isLocked);
    EXPECT_EQ(mill().hintPhase, FlourMillManager::kPhaseStones);
    ASSERT_EQ(mill().stones.size(), 3u);
    ASSERT_NE(mill().stoneMarker(), nullptr);
    EXPECT_TRUE(SamePosition(mill().stoneMarker()->position(), mill().stones[0]->position()));
    EXPECT_EQ(Count("sfx", "hint_bell"), 1u) << "the stones' glove rings as it first shows";
    // Counts that are given this mark see only the events logged after it. The bell that rang
    // during SetUp is thus left out of the last check below.
    const size_t mark = engine().events().Mark();
    TapWorld(mill().stones[0]->position().xy());
    EXPECT_TRUE(mill().stones[0]->GetComponent<MillStone>()->isRemoved);
    EXPECT_TRUE(mill().stones[0]->GetComponent<SpriteRenderer>()->sprite.empty());
    EXPECT_EQ(Count("sfx", "mg6_knock", mark), 1u);
    EXPECT_EQ(Count("anim", "Batu1 BatuHilang", mark), 1u);
    EXPECT_TRUE(SamePosition(mill().stoneMarker()->position(), mill().stones[1]->position()));
    EXPECT_TRUE(handle().isLocked);
    TapWorld(mill().stones[1]->position().xy());
    TapWorld(mill().stones[2]->position().xy());
    // The lock is read one frame after the last stone was tapped.
    Frame();
    EXPECT_FALSE(handle().isLocked);
    EXPECT_EQ(mill().hintPhase, FlourMillManager::kPhaseGrain);
    EXPECT_EQ(mill().stoneMarker(), nullptr) << "the marker goes with the last stone";
    EXPECT_EQ(Count("sfx", "hint_bell", mark), 0u) << "it moves on from stone to stone quietly";
}

// The hint phase simply follows the last action. A grain pressed early moves it on to the crank
// although the handle is still locked, and the last stone takes it back to the grain.
TEST_F(FlourMillTest, AGrainPressedUnderTheStonesSoundsAndSetsTheCrankPhaseButFillsNothing) {
    TapWorld(mill().stones[0]->position().xy());
    const size_t mark = engine().events().Mark();
    TapGrain(Grain(true));
    EXPECT_EQ(Count("sfx", "mg6_select", mark), 1u);
    EXPECT_EQ(mill().hintPhase, FlourMillManager::kPhaseCrank);
    EXPECT_TRUE(Hopper().empty());
    TapWorld(mill().stones[1]->position().xy());
    TapWorld(mill().stones[2]->position().xy());
    EXPECT_EQ(mill().hintPhase, FlourMillManager::kPhaseGrain) << "the last stone sets the grain phase";
}

TEST_F(FlourMillTest, TheChosenGrainPressedAgainIsSilentAndAnotherReplacesIt) {
    TapStones();
    // Both buttons are fetched before anything is tapped, and the hopper is compared with each
    // button's own picture, so the test does not depend on which grain the order asks for.
    GrainButton& first = Grain(true);
    GrainButton& other = Grain(false);
    TapGrain(first);
    EXPECT_EQ(Hopper(), first.hopperPicture.name);
    size_t mark = engine().events().Mark();
    TapGrain(first);
    EXPECT_EQ(Count("sfx", "mg6_select", mark), 0u);
    EXPECT_EQ(Hopper(), first.hopperPicture.name);
    mark = engine().events().Mark();
    TapGrain(other);
    EXPECT_EQ(Count("sfx", "mg6_select", mark), 1u);
    EXPECT_EQ(Hopper(), other.hopperPicture.name);
    EXPECT_EQ(mill().hintPhase, FlourMillManager::kPhaseCrank);
}

// The finger is held for five seconds, so a grind every two seconds gives three, and the fourth
// would be due at 6 s.
TEST_F(FlourMillTest, TheLockedHandleGrindsEveryTwoSecondsWhileHeldAndDoesNotTurn) {
    const size_t mark = engine().events().Mark();
    _finger.Down(engine(), Knob(0));
    Frame();
    for (int i = 0; i < 5 * kFps; ++i) {
        // Sweeps from the right of the pivot to just short of straight below, the quarter in which
        // a free handle at rest would follow the finger. Only the lock can hold it here.
        _finger.MoveTo(engine(), Knob(-90.0f * static_cast<float>(i) / (5 * kFps)));
        Frame();
    }
    EXPECT_EQ(Count("sfx", "mg6_grind", mark), 3u) << "at 0, 2 and 4 s";
    // For unit quaternions the dot product is the cosine of half the angle between them, so
    // 0.999999 allows about 0.16 degrees. A rest pose with its sign negated would give -1 and fail
    // as well.
    EXPECT_GT(Rotation().Dot(MillHandle::kRestPose), 0.999999f);
    _finger.Up(engine());
    Frame();
    EXPECT_EQ(Count("sfx-stop", "SFX", mark), 1u);
    // Longer than the two seconds between grinds, so one that outlived the release would be
    // counted.
    Run(3);
    EXPECT_EQ(Count("sfx", "mg6_grind", mark), 3u) << "the grinding stops with the finger";
}

// One direction to pull the resting handle in, and whether it should give way. The name becomes
// the ending of the test's name, so it must be unique and made of letters, digits or underscores.
struct PullCase {
    const char* name;
    float degrees;  // where the finger goes from the pivot, counterclockwise from the right
    bool turns;
};

// The base fixture is not parameterized itself, so the parameter comes in through the interface
// class beside it.
class RestPullTest : public FlourMillTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(RestPullTest, AtRestTheHandleFollowsOnlyAFingerBelowRightOfThePivot) {
    TapStones();
    _finger.Down(engine(), Knob(0));
    Frame();
    // The finger jumps to the tested direction in a single move, so the handle is judged from its
    // rest pose and not from places in between.
    _finger.MoveTo(engine(), Knob(GetParam().degrees));
    Run(0.5);
    // A dot product below 0.9999 means a turn of more than about 1.6 degrees, which leaves tiny
    // drift out.
    const bool turned = Rotation().Dot(MillHandle::kRestPose) < 0.9999f;
    EXPECT_EQ(turned, GetParam().turns) << "angle now " << MillHandle::AngleOf(Rotation());
}

// Below is -89 and not -90, so the finger stays a little to the right of the pivot, on the side
// where the handle follows.
INSTANTIATE_TEST_SUITE_P(Directions, RestPullTest,
                         ::testing::Values(PullCase{"Above", 90, false}, PullCase{"AboveRight", 40, false},
                                           PullCase{"Left", 180, false}, PullCase{"BelowLeft", -135, false},
                                           PullCase{"BelowRight", -45, true}, PullCase{"Below", -89, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlourMillTest, TheTurnCarriesItsSignAndTheHandleSwingsOverTheTopBackToRest) {
    TapStones();
    TapGrain(Grain(true));
    CrankTo();
    ASSERT_TRUE(RunUntil([&] { return handle().isEnding() || handle().isReseting(); }, 3));
    // A quaternion and its negation show the same pose, so the picture alone cannot tell which way
    // round the handle came. The sign of z can, and the swing back relies on it.
    EXPECT_LE(Rotation().z, -0.9f) << "a clockwise turn of 247 degrees has negated the rest's sign";
    _finger.Up(engine());
    Frame();
    // The top is only passed on the way, so it has to be noted frame by frame inside the wait. For
    // a turn about z, z is the sine of half the angle: below -0.99 the handle is within about 16
    // degrees of the half turn.
    bool passedTop = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            passedTop = passedTop || Rotation().z < -0.99f;
            return !handle().isReseting() && !handle().isEnding();
        },
        5));
    EXPECT_TRUE(passedTop);
    EXPECT_EQ(Rotation(), MillHandle::kRestPose) << "back at rest with the rest's sign";
    EXPECT_EQ(mill().hintPhase, FlourMillManager::kPhaseGrain);
}

TEST_F(FlourMillTest, AReleaseHalfwayLeavesTheHandleWhereItIsAndTheNextPressGoesOn) {
    TapStones();
    TapGrain(Grain(true));
    CrankTo(-120);
    // Half a second under a still finger lets the handle catch up, so that the pose stored after
    // the release is not one caught in mid-motion.
    Run(0.5);
    _finger.Up(engine());
    Frame();
    const Quat left = Rotation();
    Run(1);
    EXPECT_EQ(Rotation(), left);
    EXPECT_FALSE(handle().isEnding());
    // The second press goes to where the first one stopped, since the knob is no longer at its
    // rest position.
    _finger.Down(engine(), Knob(-120));
    Frame();
    for (float a = -120; a > -262; a -= 3) {
        _finger.MoveTo(engine(), Knob(a));
        Frame();
    }
    EXPECT_TRUE(RunUntil([&] { return handle().isEnding() || handle().isReseting(); }, 3));
}

TEST_F(FlourMillTest, TheHandleFollowsTheFingerThatTookItWhateverOtherFingersDo) {
    TapStones();
    TapGrain(Grain(true));
    // Two fingers with ids of their own, so the engine can tell the one on the handle from the one
    // on the cow.
    Finger crank(3), other(4);
    crank.Down(engine(), Knob(0));
    Frame();
    const Vec2 cow = engine().activeScene().FindObject("Sapi")->position().xy();
    for (float a = 0; a > -262; a -= 3) {
        crank.MoveTo(engine(), Knob(a - 3));
        // The exact comparison is sound, because steps of 3 from 0 are whole numbers that a float
        // holds exactly. From here on both fingers are down while the crank goes on.
        if (a == -60) other.Down(engine(), cow);  // and held: the latest finger on a target
        Frame();
        if (handle().isEnding()) break;
    }
    EXPECT_TRUE(RunUntil([&] { return handle().isEnding() || handle().isReseting(); }, 3))
        << "the turn completes under the finger that took the handle";
    EXPECT_EQ(Count("sfx", "mg6_moo"), 1u) << "and the cow answered another";
    crank.Up(engine());
    other.Up(engine());
    Frame();
}

TEST_F(FlourMillTest, TheRightGrainShowsTheFlourAndTheNextOrderComesTwoSecondsLater) {
    TapStones();
    // Copied before the turn, because the task's sprite changes with the next order.
    const std::string ordered = mill().task->sprite.name;
    TapGrain(Grain(true));
    // Set after the grain was tapped, so the counts cover only what the turn itself brings about.
    const size_t mark = engine().events().Mark();
    Turn();
    EXPECT_EQ(Count("sfx", "chime", mark), 1u);
    EXPECT_EQ(Count("anim", "Product Finish", mark), 1u);
    EXPECT_EQ(Count("anim", "Rabbit Rabbit6", mark), 1u);
    EXPECT_EQ(Count("sfx-stop", "SFX", mark), 1u) << "the turn stops the grinding; the finger lifted after "
                                                     "it does not cut the chime";
    EXPECT_TRUE(Hopper().empty());
    EXPECT_EQ(mill().product->GetComponent<SpriteRenderer>()->sprite.name, ordered);
    const double done = TimeOf("anim", "Product Finish", mark);
    ASSERT_TRUE(RunUntil([&] { return mill().round() == 2; }, 3));
    // The delay runs from the moment the flour appears, not from the release of the finger. Two
    // frames of slack cover the frame steps.
    EXPECT_NEAR(engine().time() - done, 2.0, 2 * kFrame);
    EXPECT_TRUE(mill().bubble->activeSelf());
}

TEST_F(FlourMillTest, AWrongGrainShowsFalseAndKeepsTheOrderAndNoGrainOnlySaddensTheRabbit) {
    TapStones();
    const std::string ordered = mill().task->sprite.name;
    TapGrain(Grain(false));
    size_t mark = engine().events().Mark();
    Turn();
    EXPECT_EQ(Count("sfx", "hmhm", mark), 1u);
    EXPECT_EQ(Count("anim", "Product False", mark), 1u);
    EXPECT_EQ(Count("anim", "Rabbit Rabbit6Sad", mark), 1u);
    WaitForRest();
    // With the wait before it, this outlasts the two seconds after which a right flour brings the
    // next order. Round 1 therefore shows that no new order is on its way.
    Run(2);
    EXPECT_EQ(mill().round(), 1);
    EXPECT_EQ(mill().task->sprite.name, ordered) << "the order stays";

    // No grain is tapped between the two turns, so this one grinds an empty hopper.
    mark = engine().events().Mark();
    Turn();
    EXPECT_EQ(Count("sfx", "hmhm", mark), 1u);
    EXPECT_EQ(Count("anim", "Rabbit Rabbit6Sad", mark), 1u);
    EXPECT_EQ(Count("anim", "Product False", mark), 0u) << "no grain, no flour to show";
}

TEST_F(FlourMillTest, SixRightFloursWinWhateverTheWrongTurnsAndTheBreadStageFollows) {
    TapStones();
    for (int order = 1; order <= FlourMillManager::kOrders; ++order) {
        // The next order comes about two seconds after the flour, so each pass waits for both its
        // number and its bubble before it chooses a grain.
        ASSERT_TRUE(RunUntil([&] { return mill().bubble->activeSelf() && mill().round() == order; }, 4));
        // Every second order gets a wrong turn first. With six orders that makes three wrong
        // turns, at 2, 4 and 6, and none of them may count towards the win or take away from it.
        if (order % 2 == 0) {
            TapGrain(Grain(false));
            Turn();
            WaitForRest();
        }
        TapGrain(Grain(true));
        Turn();
        WaitForRest();
    }
    ASSERT_TRUE(RunUntil([&] { return mill().isGameOver(); }, 3));
    EXPECT_EQ(Count("anim", "Rabbit Rabbit6Win"), 1u);
    EXPECT_EQ(Count("sfx", "win"), 1u);
    EXPECT_TRUE(mill().confetti->activeSelf()) << "the first stage ends with confetti";
    EXPECT_FALSE(mill().bubble->activeSelf());
    const double won = TimeOf("sfx", "win");
    EXPECT_TRUE(RunUntil([&] { return Count("anim", "GameManager CutIn") > 0; }, 4));
    EXPECT_NEAR(TimeOf("anim", "GameManager CutIn") - won, 1.0, 2 * kFrame) << "the hand-over a second later";
    EXPECT_TRUE(RunUntil([&] { return sceneName() == kBreadBakingScene; }, 4));
}

TEST_F(FlourMillTest, AnIdleChildIsShownTheOrderedGrainThenTheHandleCircling) {
    TapStones();
    size_t mark = engine().events().Mark();
    // Stops half a second short of the hint, and the next second carries on past it: 4.5 s without
    // a hint and 5.5 s with one enclose the five-second delay.
    Run(4.5);
    GrainButton& ordered = Grain(true);
    EXPECT_FALSE(ordered.isShowingHint());
    Run(1);
    EXPECT_TRUE(ordered.isShowingHint()) << "after 5 s";
    EXPECT_EQ(Count("sfx", "hint_bell", mark), 1u) << "with its bell";
    TapGrain(ordered);
    EXPECT_FALSE(ordered.isShowingHint());
    mark = engine().events().Mark();
    // Tapping the grain started the idle time afresh, so the crank's hint needs another full five
    // seconds.
    Run(5.2);
    ASSERT_TRUE(handle().isShowingHint());
    EXPECT_EQ(Count("sfx", "hint_bell", mark), 1u) << "the crank's glove rings as it comes";
    const Vec2 pivot = handle().object().position().xy();
    Run(2);
    const float radius = (handle().hintHand()->position().xy() - pivot).Length();
    EXPECT_NEAR(radius, kMillArmLength, 0.05f) << "the hand circles on the knob's path";
    _finger.Down(engine(), {-1, 4.5f});
    Frame();
    EXPECT_FALSE(handle().isShowingHint()) << "any touch takes it away";
    _finger.Up(engine());
}

// The crank's glove sets off from the knob at rest, goes once round the knob's path, rests
// there a moment and goes round again.
TEST_F(FlourMillTest, TheCrankGloveRestsWhereItSetsOffBeforeEachRound) {
    TapStones();
    TapGrain(Grain(true));
    ASSERT_TRUE(RunUntil([&] { return handle().isShowingHint(); }, 6));
    const Vec2 start = handle().hintHand()->position().xy();
    EXPECT_LT((start - (handle().object().position().xy() + Vec2{kMillArmLength, 0})).Length(), 0.3f)
        << "at the knob";
    // The glove's path is recorded first and searched for rests afterwards.
    std::vector<Vec2> path;
    for (int i = 0; i < 15 * 60; ++i) {
        Frame();
        path.push_back(handle().hintHand()->position().xy());
    }
    // The frames the glove stands still after it has been away from the start.
    std::vector<int> rests;
    bool away = false;
    int still = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        // Standing still counts only once the glove has been more than one unit from its start, so
        // the stillness before the first round is left out.
        away = away || (path[i] - start).Length() > 1.0f;
        if (away && (path[i] - path[i - 1]).Length() < 1e-4f) {
            ++still;
        } else if (still > 0) {
            // A rest is stored when the glove moves again, so one still running at the end of the
            // recording is not counted. Clearing away means that the next rest needs a new round
            // before it.
            rests.push_back(still);
            EXPECT_LT((path[i - 1] - start).Length(), 0.2f) << "it rests where it set off";
            still = 0;
            away = false;
        }
    }
    ASSERT_EQ(rests.size(), 2u) << "two rounds in 15 s, a rest after each";
    for (int frames : rests) EXPECT_NEAR(frames * kFrame, kHintRestSeconds, 2.5 * kFrame);
}

// The grain chosen while the handle swings back from a wrong turn is in the hopper when the
// handle comes to rest: the idle hint shows the crank, not the grain already chosen.
TEST_F(FlourMillTest, AGrainChosenWhileTheHandleSwingsBackIsFollowedByTheCrankHint) {
    TapStones();
    TapGrain(Grain(false));
    Turn();
    // Guards the point of the test: the grain must be chosen before the handle is back at rest.
    ASSERT_TRUE(handle().isEnding() || handle().isReseting());
    GrainButton& ordered = Grain(true);
    TapGrain(ordered);
    EXPECT_EQ(Hopper(), ordered.hopperPicture.name);
    WaitForRest();
    // Waits for whichever hint comes first, so that a wrong one fails the next check instead of
    // being waited past.
    ASSERT_TRUE(RunUntil([&] { return ordered.isShowingHint() || handle().isShowingHint(); }, 7));
    EXPECT_TRUE(handle().isShowingHint()) << "the grain is in the hopper: crank it";
    EXPECT_FALSE(ordered.isShowingHint());
    const size_t mark = engine().events().Mark();
    Turn();
    EXPECT_EQ(Count("sfx", "chime", mark), 1u) << "the crank the hint shows grinds the ordered flour";
}

TEST_F(FlourMillTest, TheCowMoosOnceForTapsWithinItsTwoSeconds) {
    const Vec2 cow = engine().activeScene().FindObject("Sapi")->position().xy();
    const size_t mark = engine().events().Mark();
    TapWorld(cow);
    Run(1);
    TapWorld(cow);
    EXPECT_EQ(Count("sfx", "mg6_moo", mark), 1u);
    EXPECT_EQ(Count("anim", "Sapi Sapi6", mark), 1u);
    // About 2.2 s after the first tap but only 1.2 s after the second. The moo heard here shows
    // that a tap the cow ignores does not prolong its two seconds.
    Run(1.2);
    TapWorld(cow);
    EXPECT_EQ(Count("sfx", "mg6_moo", mark), 2u);
}

TEST_F(FlourMillTest, TheBotWinsTheMill) {
    // The bot acts once per check and the scene is tested right after it, with 120 seconds for the
    // whole mill. Its account of what held it up is read only when the wait fails.
    auto bot = MakeFlourMillBot();
    ASSERT_TRUE(RunUntil(
        [&] {
            bot->Act(engine());
            return sceneName() == kBreadBakingScene;
        },
        120))
        << bot->Trouble();
}

// A mill without stones: the handle is free and the grain is asked for from the start.
class StonelessFlourMillTest : public testing::SceneFixture {};

TEST_F(StonelessFlourMillTest, AnEmptyStoneListStartsUnlockedInTheGrainPhase) {
    SceneList list;
    // Builds the usual mill and empties the manager's list inside the builder, before any frame of
    // the scene has run. The stone objects themselves stay in the scene; only the list is cleared.
    list.Add("Stoneless", [](Scene& scene) {
        BuildFlourMillScene(scene);
        for (const auto& o : scene.objects())
            if (FlourMillManager* manager = o->GetComponent<FlourMillManager>()) manager->stones.clear();
    });
    Open("Stoneless", std::move(list));
    Frames(2);
    EXPECT_FALSE(FlourMillManager::instance->millHandle->isLocked);
    EXPECT_EQ(FlourMillManager::instance->hintPhase, FlourMillManager::kPhaseGrain);
    EXPECT_EQ(FlourMillManager::instance->stoneMarker(), nullptr);
}

}  // namespace
}  // namespace farm
