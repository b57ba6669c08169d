// The hay-cart run through real swipes (the mouse's drags, as on the desktop): lane changes and
// what uses a swipe up, knock-backs by stones and the cow, bales loaded, lost and delivered, the
// order and the way out to the menu.
#include <cmath>
#include <set>
#include <vector>

#include "AppFixture.h"
#include "CartRabbit.h"
#include "HayCartManager.h"
#include "HintHand.h"
#include "ScreenDensity.h"
#include "TrackCow.h"
#include "TrackItemGroup.h"

namespace farm {
namespace {

using testing::AppFixture;

class HayCartRunTest : public AppFixture {
protected:
    void SetUp() override {
        StartApp("MiniGame5-2");
        ClearTrack();
        Run(1);  // the opening cut-out is over
    }

    HayCartManager& game() { return *HayCartManager::instance; }
    CartRabbit& rabbit() { return *game().rabbit; }
    float Range() { return rabbit().swipeRange; }

    // Nothing on the road: each test lays out what it needs.
    void ClearTrack() {
        for (const auto& group : game().obstacles)
            for (const auto& item : group->objects) item->SetActive(false);
        game().cow->object().SetActive(false);
    }
    // Puts a track item right where the rabbit runs into it next frame, in a lane.
    void PlaceAhead(Object& item, int lane, float ahead = 1.4f) {
        item.SetActive(true);
        const float lift = item.tag == "Bale" ? -0.2f : item.tag == "Batu" ? -0.35f : 0;
        Object* group = item.parent();
        item.localPosition = {rabbit().object().localPosition.x + ahead - group->localPosition.x,
                              CartRabbit::kLaneHeight * lane + lift, 0};
    }
    Object& ItemTagged(const std::string& tag, int index = 0) {
        for (const auto& group : game().obstacles)
            for (const auto& item : group->objects)
                if (item->tag == tag && index-- == 0) return *item;
        throw std::runtime_error("no " + tag);
    }

    // The finger goes down mid-screen and drags vertically (up is positive), a step a frame.
    void FingerDown() {
        _finger.DownOnScreen(engine(), {640, 400});
        Frame();
    }
    void DragBy(float up, int steps = 4) {
        const Vec2 from = _finger.screenPosition();
        for (int i = 1; i <= steps; ++i) {
            _finger.MoveOnScreen(engine(), from + Vec2{0, -up * static_cast<float>(i) / steps});
            Frame();
        }
    }
    void Lift() {
        _finger.Up(engine());
        Frame();
    }
    void SwipeBy(float up) {
        FingerDown();
        DragBy(up);
        Lift();
    }
    bool LaneReached() {
        return RunUntil([&] { return !rabbit().isChangingLane; }, 2);
    }
    void GoToLane(int lane) {
        while (rabbit().lane != lane) {
            SwipeBy(rabbit().lane < lane ? 2 * Range() : -2 * Range());
            ASSERT_TRUE(LaneReached());
        }
    }
    void Fill(int slots) {
        for (int i = 0; i < slots; ++i) InvokeOperation(rabbit().object(), "AddBale", i);
    }
    // Runs until the rabbit is put back at the start (or the game is won).
    bool RunToTheBarn() {
        float last = rabbit().object().localPosition.x;
        return RunUntil(
            [&] {
                const float x = rabbit().object().localPosition.x;
                const bool back = x < last - 1;
                last = x;
                return back || game().isGameOver;
            },
            15);
    }
};

TEST_F(HayCartRunTest, ASwipeChangesOneLaneAndTheEdgesUseItUpUntilTheFingerLifts) {
    FingerDown();
    DragBy(5 * Range(), 5);
    EXPECT_EQ(rabbit().lane, 1) << "a long drag is one lane";
    ASSERT_TRUE(LaneReached());
    EXPECT_EQ(rabbit().lane, 1);
    // The finger still down starts again from where it was when the lane was reached.
    DragBy(-0.5f * Range(), 2);
    EXPECT_EQ(rabbit().lane, 1);
    DragBy(-Range(), 2);
    EXPECT_EQ(rabbit().lane, 0);
    ASSERT_TRUE(LaneReached());
    Lift();

    GoToLane(1);
    FingerDown();
    DragBy(2 * Range());
    EXPECT_EQ(rabbit().lane, 1) << "no lane above the top one";
    EXPECT_TRUE(rabbit().stopTouch);
    DragBy(-4 * Range());
    EXPECT_EQ(rabbit().lane, 1) << "that finger's swipe is used up";
    Lift();
    EXPECT_FALSE(rabbit().stopTouch);
    SwipeBy(-2 * Range());
    EXPECT_EQ(rabbit().lane, 0);
    ASSERT_TRUE(LaneReached());
    GoToLane(-1);
    SwipeBy(-2 * Range());
    EXPECT_EQ(rabbit().lane, -1) << "no lane below the bottom one";
    const float y = rabbit().object().localPosition.y;
    EXPECT_FLOAT_EQ(y, -CartRabbit::kLaneHeight);
}

TEST_F(HayCartRunTest, AShortOrSidewaysDragIsNoSwipe) {
    FingerDown();
    DragBy(0.8f * Range());
    _finger.MoveOnScreen(engine(), _finger.screenPosition() + Vec2{300, 0});
    Frame();
    Lift();
    EXPECT_EQ(rabbit().lane, 0);
    EXPECT_FALSE(rabbit().isChangingLane);
}

// A palm that came down first holds the lowest touch id; the swipes of the finger that came
// after it must still steer, and lifting that finger must leave the palm unable to steer.
TEST_F(HayCartRunTest, APalmRestingOnTheScreenDoesNotStandInForTheSwipingFinger) {
    Finger palm(Finger::kFirstTouch);
    _finger = Finger(Finger::kBotTouch);
    palm.DownOnScreen(engine(), {640, 20});
    Frame();
    SwipeBy(2 * Range());
    EXPECT_EQ(rabbit().lane, 1) << "the finger that swiped steers";
    ASSERT_TRUE(LaneReached());
    EXPECT_FALSE(rabbit().stopTouch) << "the lifted finger took its used-up swipe with it";

    // The palm shifts a little on its own: no swipe.
    palm.MoveOnScreen(engine(), {650, 20 + 0.5f * Range()});
    Frame();
    Run(0.5);
    EXPECT_EQ(rabbit().lane, 1);

    // A swipe while the palm rests, held on until the lane is reached, then on down again.
    FingerDown();
    DragBy(-2 * Range());
    EXPECT_EQ(rabbit().lane, 0);
    ASSERT_TRUE(LaneReached());
    DragBy(-2 * Range());
    EXPECT_EQ(rabbit().lane, -1) << "the finger still down swipes again from where it was";
    Lift();
    palm.Up(engine());
    Frame();
    ASSERT_TRUE(LaneReached());
    EXPECT_FLOAT_EQ(rabbit().object().localPosition.y, -CartRabbit::kLaneHeight);
}

class LaneChangeAtStepTest : public HayCartRunTest, public ::testing::WithParamInterface<int> {
protected:
    void Step() { engine().Frame(1.0 / GetParam()); }
    void SwipeAtStep(float up) {
        _finger.DownOnScreen(engine(), {640, 400});
        Step();
        for (int i = 1; i <= 4; ++i) {
            _finger.MoveOnScreen(engine(), {640, 400 - up * static_cast<float>(i) / 4});
            Step();
        }
        _finger.Up(engine());
        Step();
    }
    bool LaneReachedAtStep() {
        for (int frame = 0; frame < 2 * GetParam() && rabbit().isChangingLane; ++frame) Step();
        return !rabbit().isChangingLane;
    }
};

// The rabbit's slide into a lane nears it by a share of what is left at short frames: it must
// still arrive, lane and all, at any frame time, or every later swipe is refused.
TEST_P(LaneChangeAtStepTest, ALaneChangeIsFinishedWhateverTheFrameTime) {
    for (const int lane : {1, 0, -1, 0}) {
        SwipeAtStep(lane > rabbit().lane ? 2 * Range() : -2 * Range());
        EXPECT_EQ(rabbit().lane, lane);
        ASSERT_TRUE(LaneReachedAtStep()) << "stopped at y " << rabbit().object().localPosition.y;
        EXPECT_FALSE(rabbit().stopTouch);
        EXPECT_EQ(rabbit().object().localPosition.y, CartRabbit::kLaneHeight * lane);
    }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, LaneChangeAtStepTest,
                         ::testing::Values(30, 60, 144, 165, 200, 240, 1000),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

struct DensityCase {
    const char* name;
    float pixelsPerPoint;  // 0: no density known
    float range;           // on the 1280 x 720 screen
};

class SwipeRangeTest : public HayCartRunTest, public ::testing::WithParamInterface<DensityCase> {};

// A swipe is the same finger travel in points whatever the screen's pixels, up to an eighth or
// so of the screen's height; it counts past that travel and not before.
TEST_P(SwipeRangeTest, ASwipeIsAboutTheSameFingerTravelOnEveryScreen) {
    ScreenDensity density{GetParam().pixelsPerPoint};
    if (density.pixelsPerPoint > 0) engine().Provide<ScreenDensity>(&density);
    FingerDown();
    EXPECT_FLOAT_EQ(rabbit().swipeRange, GetParam().range);
    DragBy(0.9f * GetParam().range, 3);
    EXPECT_EQ(rabbit().lane, 0);
    DragBy(0.2f * GetParam().range, 1);
    EXPECT_EQ(rabbit().lane, 1);
    Lift();
    engine().Provide<ScreenDensity>(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, SwipeRangeTest,
                         ::testing::Values(DensityCase{"Headless", 0, 36}, DensityCase{"Desktop", 1, 36},
                                           DensityCase{"Tablet", 2, 72},
                                           DensityCase{"DenseSmallScreen", 3, 86.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct KnockCase {
    const char* name;
    int lane;
    bool changing;  // hit on the way from lane 0 to `lane`
    int after;
};

class KnockBackTest : public HayCartRunTest, public ::testing::WithParamInterface<KnockCase> {};

TEST_P(KnockBackTest, AStoneSendsTheRabbitToTheLaneItShould) {
    const KnockCase& c = GetParam();
    if (c.changing) {
        SwipeBy(c.lane > 0 ? 2 * Range() : -2 * Range());
        ASSERT_TRUE(rabbit().isChangingLane);
        PlaceAhead(ItemTagged("Batu"), 0, 1.35f);
        // Right on top of the rabbit: it is hit before it has left its lane's band.
        ItemTagged("Batu").localPosition.y = rabbit().object().localPosition.y - 0.35f;
    } else {
        GoToLane(c.lane);
        PlaceAhead(ItemTagged("Batu"), c.lane);
    }
    Fill(3);
    const size_t mark = engine().events().Mark();
    ASSERT_TRUE(RunUntil([&] { return rabbit().isHit; }, 1));
    EXPECT_EQ(rabbit().lane, c.after);
    EXPECT_EQ(Count("sfx", "mg5_bump", mark), 1u);
    EXPECT_EQ(Count("anim", "Rabbit Jatuh3", mark), 1u) << "the top bale falls off";
    EXPECT_TRUE(ItemTagged("Batu").activeSelf()) << "the stone stays";
    ASSERT_TRUE(RunUntil([&] { return !rabbit().isHit; }, 1.5));
    ASSERT_TRUE(LaneReached());
    EXPECT_FLOAT_EQ(rabbit().object().localPosition.y, CartRabbit::kLaneHeight * c.after);
    EXPECT_EQ(rabbit().FilledBales(), 2);
}

INSTANTIATE_TEST_SUITE_P(Lanes, KnockBackTest,
                         ::testing::Values(KnockCase{"Bottom", -1, false, 0},
                                           KnockCase{"Middle", 0, false, -1}, KnockCase{"Top", 1, false, 0},
                                           KnockCase{"OnTheWayUp", 1, true, 0},
                                           KnockCase{"OnTheWayDown", -1, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HayCartRunTest, BalesFillTheCartInOrderAndOneTooManyIsLost) {
    for (int i = 0; i < 4; ++i) {
        Object& bale = ItemTagged("Bale", i);
        const size_t mark = engine().events().Mark();
        PlaceAhead(bale, 0);
        ASSERT_TRUE(RunUntil([&] { return !bale.activeSelf(); }, 1)) << "bale " << i;
        Run(0.5);
        if (i < 3) {
            EXPECT_EQ(Count("anim", "Rabbit Tambah" + std::to_string(i + 1), mark), 1u);
            EXPECT_EQ(rabbit().FilledBales(), i + 1);
        } else {
            EXPECT_EQ(Count("anim", "Rabbit Tambah", mark), 0u) << "a full cart takes no more";
            EXPECT_EQ(rabbit().FilledBales(), 3);
        }
    }
}

TEST_F(HayCartRunTest, AnEmptyCartDeliversNothingAndTheNextRunBegins) {
    ASSERT_TRUE(RunToTheBarn());
    EXPECT_EQ(game().baleLeft(), 9);
    EXPECT_EQ(rabbit().lane, 0);
    EXPECT_NEAR(rabbit().object().position().x, rabbit().initPos.x, 0.2f);
    EXPECT_FALSE(game().isGameOver);
    EXPECT_TRUE(game().cow->object().activeSelf()) << "the cow is back for the new run";
}

TEST_F(HayCartRunTest, TheCowGoesForTheRunAndComesBackInARandomLane) {
    std::set<int> lanes;
    for (int run = 0; run < 8; ++run) {
        ClearTrack();
        TrackCow& cow = *game().cow;
        cow.object().SetActive(true);
        const int lane = rabbit().lane;
        cow.lane = lane;
        cow.object().localPosition.y = 1 + 1.5f * lane;
        cow.object().parent()->localPosition.x = rabbit().object().localPosition.x + 1.4f;
        const size_t mark = engine().events().Mark();
        ASSERT_TRUE(RunUntil([&] { return rabbit().isHit; }, 1));
        EXPECT_FALSE(cow.object().activeSelf());
        EXPECT_EQ(Count("sfx", "mg5_moo", mark), 1u);
        cow.object().parent()->localPosition.x = 26;

        ASSERT_TRUE(RunToTheBarn()) << "run " << run << " x " << rabbit().object().localPosition.x;
        EXPECT_TRUE(cow.object().activeSelf());
        ASSERT_GE(cow.lane, -1);
        ASSERT_LE(cow.lane, 1);
        EXPECT_FLOAT_EQ(cow.object().localPosition.y, 1 + 1.5f * cow.lane);
        lanes.insert(cow.lane);
    }
    EXPECT_GE(lanes.size(), 2u) << "the cow's lane is drawn anew";
}

TEST_F(HayCartRunTest, DeliveringMoreThanIsLeftWinsAndGoesStraightToTheMenu) {
    gm().SetTimerAds(1000);  // an advert is due: this stage leaves without one all the same
    game().Refresh(7);
    EXPECT_EQ(game().baleLeft(), 2);
    std::vector<bool> wanted;
    for (const auto& icon : game().tasks) wanted.push_back(icon->enabled);
    EXPECT_EQ(wanted, std::vector<bool>({false, false, false, false, false, false, false, true, true}))
        << "the stars fill from the left";
    EXPECT_EQ(Count("anim", "Task7 Earn"), 1u) << "each new star pops in";
    ClearTrack();
    Fill(3);
    const size_t mark = engine().events().Mark();
    ASSERT_TRUE(RunToTheBarn());
    EXPECT_TRUE(game().isGameOver);
    for (const auto& icon : game().tasks) EXPECT_FALSE(icon->enabled);
    EXPECT_TRUE(game().confetti->activeSelf());
    EXPECT_EQ(Count("sfx", "win", mark), 1u);
    EXPECT_EQ(Count("anim", "Rabbit Win", mark), 1u);
    const float x = rabbit().object().position().x;
    Run(1);
    EXPECT_EQ(rabbit().object().position().x, x) << "the rabbit stops at the win";
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 5));
    EXPECT_EQ(Count("ad", "show IntAndroid", mark), 0u);
}

TEST_F(HayCartRunTest, AnIdleChildIsShownASwipeTowardsTheNextBale) {
    Run(3.5);
    EXPECT_FALSE(game().isShowingHint());
    ItemTagged("Bale").SetActive(true);
    PlaceAhead(ItemTagged("Bale"), -1, 5);
    Run(0.6);
    ASSERT_TRUE(game().isShowingHint());
    EXPECT_NE(engine().activeScene().FindObject("SwipeHintDown(Clone)"), nullptr)
        << "the hand swipes down, towards the bale's lane";
    FingerDown();
    EXPECT_FALSE(game().isShowingHint()) << "a touch takes it away";
    Frame();
    EXPECT_EQ(engine().activeScene().FindObject("SwipeHintDown(Clone)"), nullptr);
    Lift();
}

// The swipe's glove rests where it sets off, travels a lane's height, rests there and jumps
// back, as every travelling glove does.
TEST_F(HayCartRunTest, TheSwipeGloveRestsAtEachEndOfItsWay) {
    Run(3.5);
    ItemTagged("Bale").SetActive(true);
    PlaceAhead(ItemTagged("Bale"), -1, 5);
    ASSERT_TRUE(RunUntil([&] { return game().isShowingHint(); }, 1));
    Object* hint = engine().activeScene().FindObject("SwipeHintDown(Clone)");
    ASSERT_NE(hint, nullptr);
    std::vector<float> ys;
    for (int i = 0; i < 5 * 60; ++i) {
        ys.push_back(hint->GetChild(0)->localPosition.y);
        Frame();
    }
    size_t jump = 0;  // the first frame back at the start
    for (size_t i = 1; i < ys.size() && !jump; ++i)
        if (std::abs(ys[i] - ys[i - 1]) > 0.5f) jump = i;
    ASSERT_GT(jump, 0u) << "the glove never went back to its start";
    auto stillFrames = [&](size_t from, int direction) {
        int frames = 0;
        for (size_t i = from; i < ys.size() && std::abs(ys[i] - ys[from]) < 1e-3f;
             i += static_cast<size_t>(direction))
            ++frames;
        return frames;
    };
    EXPECT_NEAR(stillFrames(jump, 1) * kFrame, kHintRestSeconds, 2.5 * kFrame) << "resting at the start";
    EXPECT_NEAR(stillFrames(jump - 1, -1) * kFrame, kHintRestSeconds, 2.5 * kFrame) << "resting at the end";
    EXPECT_NEAR(ys[jump - 1] - ys[jump], -CartRabbit::kLaneHeight, 1e-3f) << "a lane's height down";
}

// The barn where the runs end stands on the verge above the road, not on the lanes: its foot
// is above the upper lane's line (lanes are 1.5 apart).
TEST_F(HayCartRunTest, TheBarnStandsOffTheRoad) {
    const Object* barn = engine().activeScene().FindObject("Barn");
    ASSERT_NE(barn, nullptr);
    const float middleLane = rabbit().object().position().y;  // where every run starts
    const float foot = barn->position().y - 0.5f * 4.8f * barn->localScale.y;
    EXPECT_GT(foot, middleLane + 1.5f) << "above the upper lane";
}

}  // namespace
}  // namespace farm
