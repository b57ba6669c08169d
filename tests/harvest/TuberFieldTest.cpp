/*
 * Plays the tuber harvest with a simulated finger and checks what the scene shows and logs. The
 * fixture opens the field with a chosen seed, and its helpers read the order, the plants and the
 * basket slots afresh from the scene on each call. Most tests drag a plant, let game time run to
 * just before and just after an expected moment, and look at animation states, sounds and slots. A
 * right harvest or a Spawn replants the field, so plant pointers and the order have to be fetched
 * again after it. The last tests cover the idle hint, the sleeping mascot, the bots and the
 * swaying.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <set>
#include "Camera.h"

#include "PlantedTuber.h"
#include "PlantedWorm.h"
#include "SceneFixture.h"
#include "SpriteRenderer.h"
#include "TuberFieldBot.h"
#include "TuberFieldManager.h"
#include "TuberStages.h"

namespace farm {
namespace {

constexpr float kGrip = 0.4f;  // a finger takes a plant a little above its root

class TuberFieldTest : public testing::SceneFixture {
protected:
    void SetUp() override { OpenHarvest(1); }
    // Also called inside tests to start over on a fresh field. The default seed of 1 keeps the
    // plants and orders the same from run to run.
    void OpenHarvest(uint64_t seed) {
        Open("MiniGame2", testing::TuberStages(), seed);
        Frames(2);
    }

    TuberFieldManager& manager() { return The<TuberFieldManager>(); }
    // Relies on the tuber's third child carrying its picture, the same sprite name the order
    // bubble shows. Callers rule out the worm first, because the renderer is used without a null
    // check.
    static std::string PictureOf(const Object& plant) {
        return plant.GetChild(2)->GetComponent<SpriteRenderer>()->sprite.name;
    }
    std::string Order() { return Find("OrderPoint")->GetComponent<SpriteRenderer>()->sprite.name; }

    // The four plants in the field, in spot order.
    std::vector<Object*> Plants() {
        // Children marked destroyed are skipped, so a plant that has just been replaced is not
        // counted beside its successor.
        std::vector<Object*> plants;
        for (int i = 1; i <= 4; ++i)
            for (Object* child : Find("UmbiPoint" + std::to_string(i))->children())
                if (!child->isDestroyed()) plants.push_back(child);
        return plants;
    }
    // Matches by picture, not by object name. The component test comes first so that PictureOf is
    // not asked about the worm. Gives null when the ordered kind is not in the field.
    Object* OrderedTuber() {
        for (Object* plant : Plants())
            if (plant->GetComponent<PlantedTuber>() && PictureOf(*plant) == Order()) return plant;
        return nullptr;
    }
    Object* WrongTuber() {
        for (Object* plant : Plants())
            if (plant->GetComponent<PlantedTuber>() && PictureOf(*plant) != Order()) return plant;
        return nullptr;
    }
    Object* Worm() {
        for (Object* plant : Plants())
            if (plant->GetComponent<PlantedWorm>()) return plant;
        return nullptr;
    }
    std::string Slot(int i) {
        return Find("fruit" + std::to_string(i))->GetComponent<SpriteRenderer>()->sprite.name;
    }

    // Pixels and world units do not divide evenly on the usual screen. To drag by an exact
    // distance, frame 8 world units on 1024 pixels (2048 wide), where they do, and take hold
    // at a point on a 1/64 grid.
    Vec2 ExactGrip(Vec2 world) {
        // 1024 pixels over 8 units make 128 pixels a unit, so a step of 1/64 is exactly 2 pixels.
        // A grip at 0.4 becomes round(25.6) / 64 = 0.40625, which both pixels and floats hold
        // without rounding.
        engine().SetScreenSize(2048, 1024);
        engine().mainCamera()->orthographicSize = 4;
        return {std::round(world.x * 64) / 64, std::round(world.y * 64) / 64};
    }
    // Takes a plant and drags it by `delta` in one movement, then holds still.
    void TakeAndDrag(Object& plant, Vec2 delta, bool exactly = false) {
        // The finger is still down on return, so a test can look at the held plant, and must
        // release it itself. The frame between press and move lets the plant be taken before the
        // drag begins.
        Vec2 grip = plant.position().xy() + Vec2{0, kGrip};
        if (exactly) grip = ExactGrip(grip);
        finger.Down(engine(), grip);
        Frames(1);
        finger.MoveTo(engine(), grip + delta);
        Frames(1);
        if (exactly) {
            // Exact equality on purpose: a threshold test at 1 or 2 units proves nothing if the
            // drag was a rounding error longer or shorter.
            EXPECT_EQ(engine().ScreenToWorld(finger.screenPosition()) - grip, delta);
        }
    }
    // The default 1.5 units up is enough for a tuber, which needs more than 1, but not for the
    // worm, which needs more than 2.
    void Pull(Object& plant, Vec2 delta = {0, 1.5f}) {
        TakeAndDrag(plant, delta);
        Release();
    }
    void HarvestOrdered() {
        // ASSERT_TRUE leaves only this helper, not the calling test, which goes on to its own
        // checks. The 1.6 s outlast the tuber's trip, which ends about 1.5 s after the release.
        Object* tuber = OrderedTuber();
        ASSERT_TRUE(tuber);
        Pull(*tuber);
        Run(1.6);
    }
};

TEST_F(TuberFieldTest, ATuberComesOutOnlyWhenDraggedMoreThanAUnitUpwards) {
    struct Case {
        Vec2 drag;
        bool pulled;
    };
    // The limit is strict and counts height alone: 1.0 stays in, 1.0625 comes out, and {3, 0.5}
    // stays in although the finger travelled over 3 units.
    const Case cases[] = {
        {{0, 1.0f}, false}, {{0, 1.0625f}, true}, {{3, 0.5f}, false}, {{-3, 0}, false}, {{0, -3}, false}};
    for (const Case& c : cases) {
        // The sound check below has no mark, so it needs a log that starts afresh with each
        // opening. Otherwise the pull of the second case would still be found in the third.
        OpenHarvest(1);
        Object* tuber = WrongTuber();
        ASSERT_TRUE(tuber);
        const std::string name = tuber->name;
        // Only the drag of exactly 1 needs the pixel-exact framing; the others lie at least 1/16
        // unit from the limit.
        TakeAndDrag(*tuber, c.drag, c.drag == Vec2{0, 1});
        Frames(1);
        EXPECT_EQ(InState(name, "Umbi_Harvest"), c.pulled) << c.drag.x << "," << c.drag.y;
        EXPECT_EQ(InState(name, "Umbi_Goyang"), !c.pulled) << "held tubers wobble";
        EXPECT_EQ(events().Contains("sfx", "pull"), c.pulled);
        Release();
    }
}

TEST_F(TuberFieldTest, ATuberLetGoBeforeThePullSettlesAndCanBePulledLater) {
    Object* tuber = OrderedTuber();
    const std::string name = tuber->name;
    TakeAndDrag(*tuber, {0, 0.6f});
    Release();
    Frames(1);
    EXPECT_TRUE(InState(name, "Umbi_Idle"));
    Pull(*tuber);
    EXPECT_TRUE(InState(name, "Umbi_Harvest"));
}

TEST_F(TuberFieldTest, TheWormTriggersBeyondTwoUnitsAnyWayAndAgainAndAgain) {
    Object* worm = Worm();
    ASSERT_TRUE(worm);
    const std::string order = Order();
    // Drags exactly 2 units, hence the exact framing: a pull has to go beyond the limit, not just
    // reach it.
    TakeAndDrag(*worm, {2.0f, 0}, true);
    Frames(1);
    EXPECT_FALSE(InState(worm->name, "Cacing_Harvest")) << "exactly two units is not a pull";
    Release();
    EXPECT_TRUE(InState(worm->name, "Cacing"));

    // The diagonal shows that straight-line distance counts: neither axis reaches 2, but the
    // length is sqrt(1.6² + 1.6²), about 2.26.
    for (Vec2 pull : {Vec2{-2.1f, 0}, Vec2{0, -2.1f}, Vec2{1.6f, 1.6f}}) {
        const size_t mark = events().Mark();
        Pull(*worm, pull);
        EXPECT_TRUE(InState(worm->name, "Cacing_Harvest"));
        Run(0.7);
        EXPECT_FALSE(events().Contains("sfx", "hmhm", mark)) << "the worm shows itself first";
        Run(0.1);
        EXPECT_EQ(events().Count("sfx", "hmhm", mark), 1u);
        EXPECT_TRUE(InState("Rabbit", "Rabbit_Sad"));
        Run(1.0);
        EXPECT_TRUE(InState(worm->name, "Cacing")) << "back in the ground, ready again";
        EXPECT_EQ(Order(), order);
    }
}

TEST_F(TuberFieldTest, AWrongTuberIsOutOfPlayAndSaddensTheMascotAfterItsTrip) {
    const std::string order = Order();
    std::vector<std::string> planted;
    for (Object* plant : Plants()) planted.push_back(plant->name);
    Object* wrong = WrongTuber();
    Pull(*wrong);
    // Nothing at 1.4 s and the sad answer by 1.55 s: the mascot reacts when the trip ends, not at
    // the pull.
    Run(1.4);
    EXPECT_FALSE(events().Contains("sfx", "hmhm"));
    Run(0.15);
    EXPECT_TRUE(events().Contains("sfx", "hmhm"));
    EXPECT_TRUE(InState("Rabbit", "Rabbit_Sad"));
    EXPECT_FALSE(events().Contains("sfx", "chime"));
    EXPECT_EQ(Order(), order);
    std::vector<std::string> still;
    for (Object* plant : Plants()) still.push_back(plant->name);
    EXPECT_EQ(still, planted) << "the same plants stay";
    EXPECT_EQ(Slot(1), "");

    const size_t mark = events().Mark();
    // The pointer still holds because a wrong tuber does not replant the field. The second pull
    // must neither wobble nor sound, and the mark hides the first one.
    Pull(*wrong);
    Run(2);
    EXPECT_FALSE(events().Contains("anim", wrong->name + " Umbi_Goyang", mark));
    EXPECT_FALSE(events().Contains("sfx", "pull", mark));
}

TEST_F(TuberFieldTest, RightTubersFillTheBasketSlotBySlotAndEachBringsANewOrder) {
    // Read before the harvest, since a right tuber replaces the order at the end of its trip.
    const std::string first = Order();
    HarvestOrdered();
    EXPECT_TRUE(events().Contains("sfx", "chime"));
    EXPECT_TRUE(events().Contains("anim", "Rabbit Rabbit_HappyDropfruit1"));
    EXPECT_EQ(Slot(1), first);
    EXPECT_EQ(Slot(2), "");
    EXPECT_EQ(Plants().size(), 4u);

    const std::string second = Order();
    HarvestOrdered();
    EXPECT_EQ(Slot(1), first);
    EXPECT_EQ(Slot(2), second);
    EXPECT_TRUE(events().Contains("anim", "Rabbit Rabbit_HappyDropfruit2"));
}

TEST_F(TuberFieldTest, AFullBasketEmptiesTwiceAndTheThirdWinsIntoTheWashingStage) {
    // Three tubers fill a basket and three baskets win, so this loop makes six of the nine
    // harvests. The round counter starts at 1 and reads 2, then 3.
    for (int round = 1; round <= 2; ++round) {
        for (int i = 0; i < 3; ++i) HarvestOrdered();
        EXPECT_EQ(Slot(1), "") << "round " << round << " emptied at once";
        EXPECT_EQ(Slot(3), "");
        EXPECT_EQ(manager().round(), round + 1);
        EXPECT_EQ(Plants().size(), 4u);
    }
    HarvestOrdered();
    HarvestOrdered();
    const size_t mark = events().Mark();
    // The ninth tuber is pulled without HarvestOrdered, whose longer wait would run past the
    // moment of winning.
    Pull(*OrderedTuber());
    Run(1.5);
    // Time zero for the scene change. The next Run subtracts what has passed since, so the scene
    // is looked at 2.9 s and 3.1 s from here, on either side of 2 + 1 seconds.
    const double won = engine().time();
    Frames(1);
    EXPECT_TRUE(InState("Rabbit", "Rabbit_Win"));
    EXPECT_TRUE(events().Contains("sfx", "win", mark)) << "a short party before the washing";
    EXPECT_TRUE(Find("Confetti") && Find("Confetti")->activeInHierarchy());
    EXPECT_FALSE(Find("Bubble"));
    EXPECT_NE(Slot(3), "") << "the full basket stays in sight";
    EXPECT_TRUE(Plants().empty());

    // SelectLevel after 2 s; its transition loads the stage one second later.
    Run(2.9 - (engine().time() - won));
    EXPECT_EQ(engine().activeScene().name(), "MiniGame2");
    Run(0.2);
    EXPECT_EQ(engine().activeScene().name(), "MiniGame2-2");
}

TEST_F(TuberFieldTest, EveryOrderPlantsTheOrderedKindTheWormAndTwoOtherKinds) {
    std::set<std::string> ordersSeen;
    // Five orders on each of 40 seeds give 200 plantings. The first comes from opening the scene,
    // the other four from calling Spawn directly.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        OpenHarvest(seed);
        for (int order = 0; order < 5; ++order) {
            if (order > 0) {
                manager().Spawn();
                Frames(1);
            }
            ordersSeen.insert(Order());
            int ordered = 0, worms = 0;
            // A set, so two wrong tubers of the same kind count once and fail the check for two.
            std::set<std::string> others;
            const std::vector<Object*> plants = Plants();
            ASSERT_EQ(plants.size(), 4u);
            for (Object* plant : plants) {
                if (plant->GetComponent<PlantedWorm>())
                    ++worms;
                else if (PictureOf(*plant) == Order())
                    ++ordered;
                else
                    others.insert(PictureOf(*plant));
            }
            EXPECT_EQ(ordered, 1) << "seed " << seed;
            EXPECT_EQ(worms, 1) << "seed " << seed;
            EXPECT_EQ(others.size(), 2u) << "seed " << seed;
        }
    }
    EXPECT_EQ(ordersSeen.size(), 4u) << "every kind gets ordered";
}

TEST_F(TuberFieldTest, TheOrderedTuberMovesAroundTheField) {
    std::set<std::string> spots;
    for (int i = 0; i < 100; ++i) {
        manager().Spawn();
        Frames(1);
        // The parent is the planting spot, so the four different names are UmbiPoint1 to
        // UmbiPoint4.
        spots.insert(OrderedTuber()->parent()->name);
    }
    EXPECT_EQ(spots.size(), 4u);
}

TEST_F(TuberFieldTest, AFieldWithTooFewKindsPlantsWhatItHas) {
    // With two kinds there is the ordered tuber, one other and the worm: three plants, and one
    // spot stays empty.
    manager().tuberKinds.resize(2);
    manager().Spawn();
    Frames(1);
    EXPECT_EQ(Plants().size(), 3u);
}

TEST_F(TuberFieldTest, AfterFiveIdleSecondsTheMarkerRisesOverTheOrderedTuberAndTheMascotDozes) {
    // SetUp has already run two frames, so 4.9 s here is still short of five seconds and the next
    // 0.1 s passes them.
    Run(4.9);
    EXPECT_FALSE(Find("HintMarker(Clone)"));
    Run(0.1);
    Object* hint = Find("HintMarker(Clone)");
    ASSERT_TRUE(hint);
    int markers = 0;
    for (const auto& o : engine().activeScene().objects()) markers += o->name == "HintMarker(Clone)";
    EXPECT_EQ(markers, 1);
    const Vec3 tuber = OrderedTuber()->position();
    EXPECT_FLOAT_EQ(hint->position().x, tuber.x);
    EXPECT_TRUE(events().Contains("anim", "Rabbit Rabbit_StartSleep"));

    const float shownAt = hint->position().y;
    Run(1.0);
    EXPECT_NEAR(hint->position().y - shownAt, 2.0f, 0.04f) << "rises 2 units a second";
    Run(0.3);
    // After 1.3 s at 2 units a second the marker would be 2.6 up, so standing at 2.55 shows that
    // it stops there.
    EXPECT_NEAR(hint->position().y, tuber.y + 2.55f, 1e-4f) << "waits at the top";
    Run(0.25);
    EXPECT_LT(hint->position().y, tuber.y + 0.2f) << "and starts again from the tuber";

    // A touch anywhere takes the marker away and starts the count again.
    Tap({0, 3.5f});
    EXPECT_FALSE(Find("HintMarker(Clone)"));
    Run(4.9);
    EXPECT_FALSE(Find("HintMarker(Clone)"));
    Run(0.15);
    EXPECT_TRUE(Find("HintMarker(Clone)"));
}

TEST_F(TuberFieldTest, APressWakesTheSleepingMascotOnce) {
    // Long enough for five idle seconds and for the falling-asleep animation to reach its sleeping
    // loop.
    Run(6.5);
    ASSERT_TRUE(events().Contains("skeleton", "Sleeper 0 sleepy idle"));
    const Vec2 onRabbit = Find("Rabbit")->position().xy() + Vec2{0, 1.5f};
    Tap(onRabbit);
    EXPECT_EQ(events().Count("anim", "Rabbit Rabbit_SleepWake"), 1u);
    EXPECT_FALSE(Find("HintMarker(Clone)"));
    // The second tap finds the mascot awake, so the total number of wakings stays at one.
    Tap(onRabbit);
    EXPECT_EQ(events().Count("anim", "Rabbit Rabbit_SleepWake"), 1u);
}

TEST_F(TuberFieldTest, TheBotWinsTheHarvest) {
    auto bot = MakeTuberFieldBot();
    const bool won = testing::PlayWithBot(engine(), *bot, 60,
                                          [&] { return engine().activeScene().name() == "MiniGame2-2"; });
    EXPECT_TRUE(won) << bot->Trouble();
    // Nine chimes are three baskets of three, and no "hmhm" means the bot pulled neither a wrong
    // tuber nor the worm.
    EXPECT_EQ(events().Count("sfx", "chime"), 9u);
    EXPECT_FALSE(events().Contains("sfx", "hmhm"));
}

TEST_F(TuberFieldTest, TheBotsWinTheHarvestAndTheWashingInARow) {
    EXPECT_TRUE(testing::PlayOnUntil(engine(), "Menu", 120));
    // Reaching the menu is not enough: the log must show that the way led through the washing
    // stage and its win.
    EXPECT_TRUE(events().Contains("scene", "MiniGame2-2"));
    EXPECT_TRUE(events().Contains("anim", "Rabbit RabbitMG2S2_Win"));
}

// While a finger works, the rest of the field finishes its sway and stands still (nothing else
// to draw again on a machine without a GPU); the finger lifted, it sways again.
TEST_F(TuberFieldTest, TheFieldHoldsStillWhileAFingerWorksAndSwaysAgainAfter) {
    // Reads the angle of each plant's swaying part. Comparing the lists exactly lets even the
    // smallest movement show.
    auto angles = [&] {
        std::vector<float> out;
        for (Object* plant : Plants())
            for (const char* swaying : {"Tuber", "Worm"})
                if (Object* part = plant->Find(swaying)) out.push_back(part->localRotation.ZAngleDegrees());
        return out;
    };
    finger.Down(engine(), {0, 4.5f});  // the sky: nothing there
    Run(3);                            // every sway has come to the end of its cycle
    const std::vector<float> still = angles();
    Run(0.5);
    EXPECT_EQ(angles(), still) << "nothing sways while the finger is down";
    finger.Up(engine());
    Run(0.5);
    EXPECT_NE(angles(), still) << "lifted, the field sways again";
}

}  // namespace
}  // namespace farm
