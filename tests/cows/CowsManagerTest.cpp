// The cow-feeding game as a whole: six fed cows clear the six markers in order and win it;
// nothing counts after that, every cow leaves and none comes, the rabbit stops listening, and
// the game goes back to the menu. The bot wins it by the finger alone, and all along each cow
// is drawn wholly at its lane's depth, behind the rabbit.
#include <algorithm>
#include <set>

#include "CowFeedingFixture.h"
#include "CowsBot.h"

namespace farm {
namespace {

using testing::CowFeedingFixture;

class CowsManagerTest : public CowFeedingFixture {
protected:
    // Waits for the lane's cow to be fit to feed, keeps it standing above the throw, throws.
    void FeedLane(int lane) {
        ASSERT_TRUE(RunUntil([&] { return CowIn(lane) && !CowIn(lane)->isReturning(); }, 10));
        HoldCow(lane, 2);
        const int before = game().score();
        ThrowFrom(3.5f);
        ASSERT_EQ(game().score(), before + 1);
    }
    std::set<const Object*> Cows() {
        std::set<const Object*> cows;
        for (CowWalker* cow : engine().FindAll<CowWalker>()) cows.insert(&cow->object());
        return cows;
    }
};

TEST_F(CowsManagerTest, SixFedCowsWinAndNothingCountsAfterwards) {
    const size_t mark = engine().events().Mark();
    for (int feed = 0; feed < 5; ++feed) {
        FeedLane(feed % 3 + 1);
        EXPECT_EQ(ClearedMarkers(), feed + 1);
        EXPECT_TRUE(game().targetPoints[feed]->GetComponent<SpriteRenderer>()->sprite.empty()) << "in order";
        EXPECT_EQ(Count("anim", "Target" + std::to_string(feed + 1) + " MarkerMG7_Done", mark), 1u);
    }
    EXPECT_FALSE(game().isGameOver());
    EXPECT_EQ(Count("sfx", "win", mark), 0u);

    // The sixth bale, and a seventh right behind it at the same cow.
    ASSERT_TRUE(RunUntil([&] { return CowIn(3) && !CowIn(3)->isReturning(); }, 10));
    const Handle<Object> sixth = &HoldCow(3, 2).object();
    DragRabbitTo(3.5f);
    ReleaseRabbit();
    ASSERT_TRUE(RunUntil([&] { return !Bales().empty(); }, 1));
    DragRabbitTo(3.5f);
    ReleaseRabbit();
    ASSERT_TRUE(RunUntil([&] { return game().isGameOver(); }, 2));
    const double won = engine().time();
    EXPECT_EQ(game().score(), 6);
    EXPECT_EQ(ClearedMarkers(), 6);
    EXPECT_EQ(Count("sfx", "win", mark), 1u);
    EXPECT_TRUE(game().confetti->activeSelf());
    EXPECT_TRUE(rabbit().GetComponent<Animator>()->IsInState("RabbitMG7_Win"));
    EXPECT_TRUE(sixth->GetComponent<Animator>()->IsInState("SapiMG7_Eat")) << "the last cow still eats";
    for (CowWalker* cow : engine().FindAll<CowWalker>()) EXPECT_TRUE(cow->isReturning()) << "all leave";

    const std::set<const Object*> cowsAtTheWin = Cows();
    const size_t afterWin = engine().events().Mark();
    const Vec3 rabbitAt = RabbitAt();
    _finger.Down(engine(), Grip());
    Frame();
    _finger.MoveTo(engine(), Grip() + Vec2{-4, 0});
    Run(0.3);
    _finger.Up(engine());
    while (engine().time() < won + 2.9) {
        Frame();
        for (const Object* cow : Cows()) ASSERT_TRUE(cowsAtTheWin.count(cow)) << "no new cow after the win";
    }
    EXPECT_EQ(game().score(), 6) << "the seventh bale counts for nothing";
    EXPECT_EQ(Count("sfx", "mg7_munch", afterWin), 0u);
    EXPECT_EQ(Count("sfx", "pop", afterWin), 0u) << "the rabbit no longer answers";
    EXPECT_FLOAT_EQ(RabbitAt().x, rabbitAt.x);
    EXPECT_EQ(Count("sfx", "win", mark), 1u);
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 3));
    EXPECT_NEAR(TimeOf("anim", "GameManager CutIn", mark), won + 3.0, 2 * kFrame);
}

// A cow that had only just come in when the game was won: its entry must not stop it on its
// way out, where it would stand in the field until it vanished.
TEST_F(CowsManagerTest, AtTheWinEvenACowStillComingInWalksAllTheWayOut) {
    FeedLane(1);
    const Handle<Object> fed = game().CowOf(1);
    ASSERT_TRUE(RunUntil([&] { return !fed && game().CowOf(1); }, 8));
    CowWalker& newcomer = *CowIn(1);
    const float out = newcomer.isOnLeft ? -4.0f : 4.0f;
    for (int feed = 1; feed < CowsManager::kFeedsToWin; ++feed) game().AddScore();  // as five cows eating
    ASSERT_TRUE(game().isGameOver());
    const double won = engine().time();
    Run(CowWalker::kTurnSeconds + 2 * kFrame);
    while (engine().time() < won + 3.9) {
        ASSERT_FLOAT_EQ(newcomer.GetComponent<Rigidbody>()->velocity().x, out)
            << "stopped " << engine().time() - won << " s after the win";
        Frame();
    }
}

TEST_F(CowsManagerTest, TheBotWinsByTheFingerAlone) {
    std::unique_ptr<Bot> bot = MakeCowsBot();
    const size_t mark = engine().events().Mark();
    ASSERT_TRUE(RunUntil(
        [&] {
            bot->Act(engine());
            return sceneName() == "Menu";
        },
        180))
        << bot->Trouble();
    EXPECT_EQ(Count("sfx", "mg7_munch", mark), 6u);
    EXPECT_EQ(Count("sfx", "win", mark), 1u);
}

// Every picture of a cow (body, head, the twinkle over a cow that eats) is drawn at its lane's
// depth, so that a nearer lane's cow covers all of a farther one, and every cow behind all of
// the rabbit: watched through a whole game the bot wins.
TEST_F(CowsManagerTest, EachCowStaysAtItsLanesDepthBehindTheRabbit) {
    std::unique_ptr<Bot> bot = MakeCowsBot();
    int frontOfCows = 1 << 30;
    for (SpriteRenderer* r : rabbit().object().GetComponentsInChildren<SpriteRenderer>(true))
        frontOfCows = std::min(frontOfCows, r->sortingOrder);
    int eatingSeen = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (sceneName() == "Menu") return true;
            bot->Act(engine());
            for (int lane = 1; lane <= CowsManager::kLanes; ++lane) {
                const Object* cow = game().CowOf(lane);
                if (!cow) continue;
                const int depth = CowsManager::kLaneOrder[lane - 1];
                eatingSeen += cow->GetComponent<Animator>()->IsInState("SapiMG7_Eat");
                for (SpriteRenderer* r : cow->GetComponentsInChildren<SpriteRenderer>(true)) {
                    EXPECT_EQ(r->sortingOrder, depth) << r->object().name << " of lane " << lane << "'s cow";
                    EXPECT_LT(r->sortingOrder, frontOfCows) << "over the rabbit";
                    if (r->sortingOrder != depth || r->sortingOrder >= frontOfCows) return true;
                }
            }
            return false;
        },
        180));
    EXPECT_EQ(sceneName(), "Menu");
    EXPECT_GT(eatingSeen, 0);
    for (int lane = 1; lane < CowsManager::kLanes; ++lane)
        EXPECT_GT(CowsManager::kLaneOrder[lane - 1], CowsManager::kLaneOrder[lane]) << "nearer in front";
}

}  // namespace
}  // namespace farm
