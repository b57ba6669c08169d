// Rounds, the throw and the win: the basket's fruit fly into the cart row by row, the win
// follows the third round, the idle hint and the dozing rabbit, and the bot that wins it all.
#include "Rigidbody.h"
#include "ShapesBot.h"
#include "ShapesFixture.h"
#include "ShapesInvariants.h"

namespace farm {
namespace {

using testing::ShapesFixture;

class ShapesManagerTest : public ShapesFixture {};

TEST_F(ShapesManagerTest, TheCartFillsRowByRoundAndTheThirdRoundWinsWithoutAnotherRound) {
    const size_t start = engine().events().Mark();
    std::vector<std::string> cart(9);  // what each cart spot should show
    for (int round = 1; round <= 3; ++round) {
        for (int j = 0; j < 3; ++j)
            cart[j + 3 * (round - 1)] = BasketSpot(j).GetComponent<SpriteRenderer>()->sprite.name;
        const size_t mark = engine().events().Mark();
        PlaceAll();
        const double placed = engine().time();
        ASSERT_TRUE(RunUntil([&] { return game().round() > round; }, 6));
        EXPECT_NEAR(TimeOf("anim", "Rabbit Rabbit_Throw", mark) - placed, 1.0, 2 * kFrame)
            << "a second after the last piece";
        EXPECT_EQ(Count("sfx", "ms_toss", mark), 3u);
        EXPECT_EQ(Count("sfx", "ms_land", mark), 3u) << "each fruit comes down in the cart";
        for (int j = 0; j < 9; ++j)
            EXPECT_EQ(CartFruit(j), j / 3 < round ? cart[j] : "") << "round " << round << ", cart spot " << j;
        for (int j = 0; j < 3; ++j) EXPECT_FALSE(BasketSpot(j).activeSelf());
        if (round < 3) {
            EXPECT_EQ(Count("anim", "Rabbit CartFilled", mark), 1u);
            EXPECT_FALSE(game().rabbit->_animator->GetBool("isWin"));
            EXPECT_EQ(Pieces().size(), 3u) << "the next round is laid out at once";
        }
    }
    EXPECT_EQ(Count("anim", "Rabbit CartFilled", start), 3u) << "twice for a round, once for the win";
    EXPECT_TRUE(game().rabbit->_animator->GetBool("isWin"));
    EXPECT_TRUE(game().isGameOver());
    EXPECT_TRUE(Pieces().empty()) << "no fourth round";
    EXPECT_TRUE(game().confetti->activeSelf());
    EXPECT_EQ(Count("sfx", "win", start), 1u);
    const double won = engine().time();
    ASSERT_TRUE(RunUntil([&] { return RabbitIn("Rabbit_Win"); }, 2)) << "the cheer ends in the win";
    ASSERT_TRUE(RunUntil([&] { return sceneName() == "Menu"; }, 4));
    EXPECT_NEAR(TimeOf("anim", "GameManager CutIn", start), won + 3, 2 * kFrame);
}

// Each round's fruit really fly: a spot that reported its landing last round does not count as
// landed again before it is thrown, and a fruit put back home stays there.
TEST_F(ShapesManagerTest, TheSecondRoundsFruitFlyTooAndRestInTheBasketUntilThrown) {
    PlayRound();
    const size_t mark = engine().events().Mark();
    PlaceAll();
    const Vec3 raised = BasketSpot(0).position();
    Run(0.5);
    EXPECT_EQ(BasketSpot(0).position(), raised) << "a fruit waiting in the basket stays put";
    ASSERT_TRUE(RunUntil([&] { return game().throwing(); }, 1));
    const double thrown = engine().time();
    Run(0.5);
    EXPECT_EQ(game().round(), 2) << "the fruit are still in the air";
    EXPECT_EQ(CartFilled(), 3);
    ASSERT_TRUE(RunUntil([&] { return game().round() == 3; }, 4));
    EXPECT_GT(engine().time() - thrown, 1.0);
    EXPECT_EQ(Count("sfx", "ms_land", mark), 3u);
    EXPECT_EQ(CartFilled(), 6);
}

TEST_F(ShapesManagerTest, AFruitInFlightFallsOnItsOwnSpotWhileFlying) {
    PlaceAll();
    ASSERT_TRUE(RunUntil(
        [&] {
            return BasketSpot(2).GetComponent<Rigidbody>() &&
                   !BasketSpot(2).GetComponent<Rigidbody>()->isKinematic;
        },
        3));
    const Vec2 from = At(BasketSpot(2));
    float highest = from.y;
    ASSERT_TRUE(RunUntil(
        [&] {
            highest = std::max(highest, At(BasketSpot(2)).y);
            return !CartFruit(2).empty();
        },
        3));
    const Vec2 spot = At(*game().cart->GetChild(2));
    EXPECT_GT(highest, spot.y + 1) << "a real toss, high over the cart";
    EXPECT_EQ(BasketSpot(2).position(), BasketSpot(2).GetComponent<ThrowableFruit>()->initPos())
        << "home again";
    EXPECT_TRUE(BasketSpot(2).GetComponent<Rigidbody>()->isKinematic);
}

// The rabbit may be made to do something else while it throws (here: woken by a press, as it
// dozed off earlier in the round); the fruit it began throwing still all go into the cart.
TEST_F(ShapesManagerTest, TheThrowGoesOnWhenTheRabbitIsInterrupted) {
    Run(5.1);
    ASSERT_TRUE(RabbitIn("Rabbit_StartSleep"));
    PlaceAll();  // picking up a piece takes the rabbit out of its sleep, but it still counts as asleep
    ASSERT_TRUE(RunUntil([&] { return RabbitIn("Rabbit_Throw"); }, 2));
    TapWorld(At(Rabbit()) + Vec2{0, 1.5f});
    ASSERT_TRUE(RabbitIn("Rabbit_SleepWake")) << "the press woke it, cutting the throw short";
    ASSERT_TRUE(RunUntil([&] { return game().round() == 2; }, 4));
    EXPECT_EQ(CartFilled(), 3);
}

TEST_F(ShapesManagerTest, AfterFiveIdleSecondsTheHintTravelsToTheOutlineAndTheRabbitDozes) {
    auto hint = [&]() -> Object* { return engine().activeScene().FindObject("MSHint(Clone)"); };
    ASSERT_TRUE(RunUntil([&] { return game().idleTime() >= 4.9f; }, 6));
    EXPECT_EQ(hint(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return hint() != nullptr; }, 0.2));
    EXPECT_TRUE(RabbitIn("Rabbit_StartSleep"));
    ShapePiece& first = *Pieces().front();
    EXPECT_EQ(first.shownHint(), hint());
    EXPECT_LT((At(*hint()) - At(first.object())).Length(), 0.1f) << "from the first loose piece";
    Run(1.5 + kFrame);
    EXPECT_NEAR((At(*hint()) - SlotAt(first)).Length(), 0, 1e-3f) << "to its outline in 1.5 s";
    EXPECT_TRUE(RunUntil([&] { return At(*hint()) == At(first.object()); }, 0.3))
        << "and back to the piece after a short rest";

    // A tap on empty grass: the hint goes, the rabbit wakes, and the idle count starts again.
    _finger.Down(engine(), {0, -4.5f});
    Frame();
    EXPECT_EQ(first.shownHint(), nullptr);
    EXPECT_TRUE(RabbitIn("Rabbit_SleepWake"));
    EXPECT_EQ(game().idleTime(), 0);
    _finger.Up(engine());
    Frame();
    Run(4.5);
    EXPECT_EQ(hint(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return hint() != nullptr; }, 1));
}

TEST_F(ShapesManagerTest, TheHintGoesToTheFirstPieceStillLoose) {
    ShapePiece& first = *Pieces().front();
    Drag(first, SlotAt(first));
    ASSERT_TRUE(RunUntil([&] { return first.isPlaced(); }, 1));
    Run(5.1);
    EXPECT_EQ(first.shownHint(), nullptr);
    EXPECT_NE(Pieces()[1]->shownHint(), nullptr);
}

TEST_F(ShapesManagerTest, TheBotWinsByDraggingAloneAndThePromisesHoldAllAlong) {
    std::unique_ptr<Bot> bot = MakeShapesBot();
    const size_t mark = engine().events().Mark();
    std::string broken;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (broken.empty()) broken = CheckShapesInvariants(engine());
            bot->Act(engine());
            return sceneName() == "Menu";
        },
        60))
        << bot->Trouble();
    EXPECT_EQ(broken, "");
    EXPECT_EQ(Count("sfx", "ms_fit", mark), 9u);
    EXPECT_EQ(Count("sfx", "hmhm", mark), 0u) << "every piece onto its own outline";
    EXPECT_EQ(Count("sfx", "win", mark), 1u);
}

}  // namespace
}  // namespace farm
