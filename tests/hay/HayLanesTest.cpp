// The hay lanes through the real walk buttons: the lanes' directions and buttons, the drawing
// order per field, the markers, the camera's jumps, the one request for the hay-cart run, the end
// area that ignores the button, the forking sound's beat, and the idle hint.
#include <vector>

#include "AppFixture.h"
#include "ForkingRabbit.h"
#include "HayLanesManager.h"
#include "SpriteRenderer.h"
#include "UiCanvas.h"
#include "WalkButton.h"

namespace farm {
namespace {

using testing::AppFixture;

class HayLanesTest : public AppFixture {
protected:
    void SetUp() override {
        StartApp("MiniGame5");
        Run(1);  // the cut-out that opens the scene is over: the screen takes presses
    }

    HayLanesManager& game() { return *HayLanesManager::instance; }
    ForkingRabbit& rabbit() { return *game().rabbit->GetComponent<ForkingRabbit>(); }
    Object* ShownButton() {
        for (Object* b : {game().leftButton.get(), game().rightButton.get()})
            if (b && b->activeInHierarchy()) return b;
        return nullptr;
    }
    bool WaitForButton() {
        return RunUntil([&] { return ShownButton() != nullptr; }, 3);
    }
    void Hold(const Object& button) {
        _finger.DownOnScreen(engine(), *UiCanvas::ScreenPointOf(button));
        Frame();
    }
    void Lift() {
        _finger.Up(engine());
        Frame();
    }
    // Holds the lane's button until the rabbit is in the end area, then lets go.
    void WalkLane() {
        ASSERT_TRUE(WaitForButton());
        Hold(*ShownButton());
        ASSERT_TRUE(RunUntil([&] { return rabbit().isEnding(); }, 3));
        Lift();
    }
    std::vector<int> RabbitOrders() {
        Object& r = *game().rabbit;
        return {r.GetComponent<SpriteRenderer>()->sortingOrder,
                r.GetChild(0)->GetComponent<SpriteRenderer>()->sortingOrder,
                r.GetChild(0)->GetChild(0)->GetComponent<SpriteRenderer>()->sortingOrder};
    }
    int OpenMarkers() {
        int open = 0;
        for (const auto& m : game().markers) open += !m->GetComponent<SpriteRenderer>()->sprite.empty();
        return open;
    }
};

TEST_F(HayLanesTest, NineLanesAcrossThreeFieldsLeadOnceToTheCartRun) {
    double lastLaneEnded = -1;
    size_t lastLane = 0;
    for (int field = 1; field <= 3; ++field)
        for (int lane = 1; lane <= 3; ++lane) {
            SCOPED_TRACE("field " + std::to_string(field) + " lane " + std::to_string(lane));
            ASSERT_TRUE(WaitForButton());
            EXPECT_EQ(game().round(), field);
            EXPECT_EQ(game().lane(), lane);
            // Lane 2 is walked to the right by a rabbit turned about the vertical axis.
            const bool middle = lane == 2;
            EXPECT_EQ(game().rightButton->activeSelf(), middle);
            EXPECT_EQ(game().leftButton->activeSelf(), !middle);
            const Quat turn = game().rabbit->rotation();
            EXPECT_NEAR(std::abs(turn.y), middle ? 1.0f : 0.0f, 1e-5f);
            EXPECT_EQ(rabbit().isReverse(), middle);
            EXPECT_EQ(RabbitOrders(), field == 2 ? std::vector<int>({4, 4, 4}) : std::vector<int>({6, 7, 7}));
            EXPECT_EQ(OpenMarkers(), 9 - ((field - 1) * 3 + lane - 1));

            // The walk button waits beside the rabbit, on the side it walks away from.
            const Vec2 button = engine().ScreenToWorld(*UiCanvas::ScreenPointOf(*ShownButton()));
            const Vec2 figure = game().rabbit->position().xy();
            EXPECT_LT((button - figure).Length(), 2.5f) << "beside the rabbit";
            EXPECT_EQ(button.x > figure.x + 1, !middle) << "behind it";

            const float startX = game().rabbit->position().x;
            Hold(*ShownButton());
            Run(0.1);
            EXPECT_EQ(game().rabbit->position().x > startX, middle) << "walks the lane's way";
            ASSERT_TRUE(RunUntil([&] { return rabbit().isEnding(); }, 3));
            Lift();
            lastLane = engine().events().Mark();
            ASSERT_TRUE(RunUntil([&] { return Count("sfx", "mg5_lane", lastLane) > 0; }, 2));
            lastLaneEnded = TimeOf("sfx", "mg5_lane", lastLane);
        }
    EXPECT_EQ(OpenMarkers(), 0);
    double lastStar = -1;
    for (int i = 1; i <= 9; ++i) {
        const std::string star = "Marker" + std::to_string(i) + " Earn";
        EXPECT_EQ(Count("anim", star), 1u) << "a star pops into each marker";
        EXPECT_GT(TimeOf("anim", star), lastStar) << "from the left";
        lastStar = TimeOf("anim", star);
    }
    EXPECT_TRUE(game().rabbit->GetComponent<Animator>()->IsInState("Rabbit_Win"));
    EXPECT_TRUE(game().bales->activeSelf());
    EXPECT_EQ(Count("sfx", "win", lastLane), 1u);
    ASSERT_TRUE(game().confetti->activeSelf()) << "the first stage ends with confetti";
    EXPECT_NEAR(game().confetti->position().x, game().camera->position().x, 0.5f) << "over the field in view";
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "MiniGame5-2"; }, 5));
    EXPECT_EQ(Count("anim", "GameManager CutIn", lastLane), 1u) << "the cart run is asked for once";
    EXPECT_NEAR(TimeOf("anim", "GameManager CutIn", lastLane) - lastLaneEnded, 1.0, 2 * kFrame);
}

TEST_F(HayLanesTest, TheCameraJumpsToEachFieldAsItsFirstLaneBegins) {
    std::vector<float> seen{game().camera->position().x};
    for (int i = 0; i < 9 && !game().isWon(); ++i) {
        WalkLane();
        ASSERT_TRUE(RunUntil([&] { return ShownButton() != nullptr || game().isWon(); }, 3));
        const float x = game().camera->position().x;
        if (seen.back() != x) seen.push_back(x);
    }
    EXPECT_EQ(seen, std::vector<float>({0, HayLanesManager::kSecondFieldX, HayLanesManager::kThirdFieldX}));
}

TEST_F(HayLanesTest, TheEndAreaIgnoresTheButton) {
    ASSERT_TRUE(WaitForButton());
    Object& button = *ShownButton();
    Hold(button);
    ASSERT_TRUE(RunUntil([&] { return rabbit().isEnding(); }, 3));
    EXPECT_FALSE(button.activeSelf()) << "no button inside the end area";
    const size_t mark = engine().events().Mark();
    Lift();
    Frame();
    EXPECT_TRUE(rabbit().isEnding()) << "letting go there does not stop the rabbit";
    EXPECT_EQ(Count("log", "Stop true", mark), 0u);
    // A press there finds no button; the walk operation itself refuses too.
    TapUi("LeftBtnSlot");
    InvokeOperation(*game().rabbit, "StartWalk", {});
    EXPECT_EQ(Count("log", "Walk", mark), 1u);
    EXPECT_EQ(Count("log", "Walk true", mark), 0u);
    ASSERT_TRUE(RunUntil([&] { return game().lane() == 2; }, 2)) << "it walks on into the next lane";
    EXPECT_FALSE(rabbit().isMoving());
}

TEST_F(HayLanesTest, WalkingStopAndWalkWithinASecondKeepsOneForkingBeat) {
    ASSERT_TRUE(WaitForButton());
    Run(0.5);  // the start's forking beat has run out
    Object& button = *ShownButton();
    const size_t mark = engine().events().Mark();
    Hold(button);
    const double first = engine().time() - kFrame;
    Frame();
    Lift();
    Run(0.2);
    Hold(button);
    Run(0.6);
    EXPECT_EQ(Count("sfx", "mg5_fork", mark), 1u) << "the second press joins the first beat";
    ASSERT_TRUE(RunUntil([&] { return Count("sfx", "mg5_fork", mark) == 2; }, 0.5));
    EXPECT_NEAR(TimeOf("sfx", "mg5_fork", engine().events().Mark() - 1), first + 1.0, 2 * kFrame);
    Lift();
}

TEST_F(HayLanesTest, AnIdleChildIsShownAHandPressingTheButton) {
    ASSERT_TRUE(WaitForButton());
    Object& button = *ShownButton();
    Run(3.8);  // waiting since the first second's end
    EXPECT_FALSE(game().isShowingHint());
    Run(0.4);
    ASSERT_TRUE(game().isShowingHint());
    // The hand stands where the button is, beside it rather than on it (the button breathes).
    const Object* hand = engine().activeScene().FindObject("Hint(Clone)");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(button.childCount(), 0);
    EXPECT_NEAR((UiCanvas::ScreenPointOf(*hand).value() - UiCanvas::ScreenPointOf(button).value()).Length(),
                0, 1)
        << "the hand is on the button's spot";
    Hold(button);
    EXPECT_FALSE(game().isShowingHint()) << "a touch takes it away";
    Frame();
    EXPECT_EQ(engine().activeScene().FindObject("Hint(Clone)"), nullptr);
    Lift();
}

TEST_F(HayLanesTest, TheRabbitIsResetBeforeTheFirstLaneBegins) {
    // Reset after the first lane's start, the rabbit would stand in the start area, no button.
    std::vector<std::string> states;
    for (const LoggedEvent& e : engine().events().Since(0, "anim"))
        if (e.text.rfind("Rabbit Rabbit_MG5", 0) == 0) states.push_back(e.text);
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states[0], "Rabbit Rabbit_MG5Idle");
    EXPECT_EQ(states[1], "Rabbit Rabbit_MG5StartForking");
    EXPECT_NE(ShownButton(), nullptr);
}

}  // namespace
}  // namespace farm
