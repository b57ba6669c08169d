/*
 * Steps the running catch game frame by frame and reads the scene to check where and when fruit
 * appears, how it starts to fall, and what a win does to it. Watch gathers sightings over a
 * stretch of game time, and the first test checks them over many seeds. The other two tests use
 * fixed seeds: one follows a single fruit from hanging to falling, the other plays to a win and on
 * to the menu. Event marks split the log, so a later check counts only what came after its mark.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ButtonPress.h"
#include "CatchFixture.h"
#include "PhysicsWorld.h"

namespace farm {
namespace {

class FruitDropperTest : public testing::CatchFixture {
protected:
    // Position, picture and time are copied at first sight, so an entry stays usable after its
    // fruit is destroyed.
    struct Seen {
        Handle<Object> fruit;
        Vec3 at;
        std::string picture;
        double time;
    };
    // Every fruit that appears over the next seconds, where and when it first showed.
    std::vector<Seen> Watch(double seconds) {
        std::vector<Seen> seen;
        const double until = engine().time() + seconds;
        // The scene is read before each step, so a pair already there at the call counts, while
        // one that appears in the last step does not.
        while (engine().time() < until) {
            for (Object* fruit : FruitInTheAir())
                if (std::none_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.fruit == fruit; }))
                    seen.push_back({fruit, fruit->position(),
                                    fruit->GetComponent<SpriteRenderer>()->sprite.name, engine().time()});
            Frames(1);
        }
        return seen;
    }
};

TEST_F(FruitDropperTest, PairsFallAtLeastFourApartInsideThePlayAreaAtEverySeed) {
    OpenGame(1, false);
    const std::vector<Sprite> known = FruitDropper::instance->fruits;
    ASSERT_EQ(std::count(known.begin(), known.end(), Sprite{"durian"}), 1) << "one of them is the durian";

    int durians = 0, fruit = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Open("CatchTheFruit", Scenes(), seed);
        // Four delays hold the pairs at 0, 1, 2 and 3 delays, hence eight fruits; the next is due
        // only as the watch ends.
        const std::vector<Seen> seen = Watch(4 * FruitDropper::instance->delay);
        ASSERT_EQ(seen.size(), 8u) << "seed " << seed << ": a pair at the start, then one per delay";
        // Sightings are stored in order of appearance, so neighbours form a pair; the size check
        // above keeps i + 1 in range.
        for (size_t i = 0; i < seen.size(); i += 2) {
            const Seen &a = seen[i], &b = seen[i + 1];
            EXPECT_EQ(a.time, b.time) << "the two of a pair come together";
            EXPECT_GE(std::fabs(a.at.x - b.at.x), FruitDropper::kPairGap) << "seed " << seed;
            for (const Seen* s : {&a, &b}) {
                EXPECT_GE(s->at.x, FruitDropper::kLeft);
                EXPECT_LE(s->at.x, FruitDropper::kRight);
                EXPECT_GE(s->at.y, FruitDropper::kLowest);
                EXPECT_LE(s->at.y, FruitDropper::kHighest);
                EXPECT_NE(std::find(known.begin(), known.end(), Sprite{s->picture}), known.end());
                (s->picture == "durian" ? durians : fruit)++;
            }
        }
    }
    EXPECT_GT(durians, 0);
    // With 60 seeds of 8 fruits, 480 in all, this holds only for fewer than 96 durians, under a
    // fifth.
    EXPECT_GT(fruit, 4 * durians) << "mostly fruit to catch";
}

TEST_F(FruitDropperTest, ANewFruitHangsStillForAMomentThenFallsUnderGravity) {
    OpenGame(3, false);
    std::vector<Object*> pair = FruitInTheAir();
    ASSERT_EQ(pair.size(), 2u);
    Object& fruit = *pair.front();
    const Vec3 hung = fruit.position();
    const float hang = fruit.GetComponent<FallingFruit>()->delayTime;
    Run(hang - 0.1);
    EXPECT_TRUE(SamePosition(fruit.position(), hung)) << "hanging";
    Run(0.6);
    const Vec2 v = fruit.GetComponent<Rigidbody>()->velocity();
    EXPECT_LT(fruit.position().y, hung.y - 0.5f);
    // The 0.6 s run spends 0.1 s on the rest of the hang, which leaves 0.5 s of falling.
    EXPECT_NEAR(v.y, engine().physics().gravity().y * 0.5f, 0.5f) << "falling freely";
    EXPECT_EQ(v.x, 0);
}

TEST_F(FruitDropperTest, AfterTheWinNoFruitFallsAndTheFruitInTheAirVanishesAtOnce) {
    OpenGame(5, false);
    const size_t start = events().Mark();
    AfterDrainTurn();
    // Twenty quick catches while the dropper goes on dropping pairs.
    size_t inTheAir = 0;
    for (int frame = 0; frame < 60 * 5 && !game().gameOver; ++frame) {
        if (frame % 3 == 0) Drop(RabbitAt().x, "apple", 0.2f);
        // Counted before the step, so after the winning frame it still holds the number from just
        // before the win.
        inTheAir = FruitInTheAir().size();
        Frames(1);
    }
    ASSERT_TRUE(game().gameOver);
    const double won = engine().time();
    EXPECT_GT(inTheAir, 1u) << "more fruit was in the air than the one that won";
    EXPECT_TRUE(FruitInTheAir().empty()) << "all of it is taken away with the win";
    EXPECT_TRUE(events().Contains("anim", "Rabbit Rabbit_Win", start));
    EXPECT_TRUE(events().Contains("sfx", "win", start));
    EXPECT_TRUE(Find("Confetti"));
    EXPECT_FALSE(Find("PointSlider")) << "the score bar is put away";

    Frames(1);
    EXPECT_TRUE(FruitInTheAir().empty());
    EXPECT_FALSE(Find("Fruits"));
    const size_t afterWin = events().Mark();
    const Vec3 rabbitAt = RabbitAt();
    Press(Grip());
    MoveTo({rabbitAt.x + 3, Grip().y});
    Run(2.5);
    EXPECT_TRUE(FruitInTheAir().empty()) << "no new pair";
    EXPECT_EQ(events().Count("sfx", "catch", afterWin), 0u);
    EXPECT_TRUE(SamePosition(RabbitAt(), rabbitAt)) << "the rabbit no longer follows the finger";
    Release();

    ASSERT_TRUE(RunUntil([&] { return events().Contains("log", "akhir", afterWin); }, 1));
    // The log entry must come after the 2.5 s run above, or the wait would end at once and the
    // time measured would be that of the run.
    EXPECT_NEAR(engine().time() - won, CatchManager::kWinSeconds, 0.02);
    ASSERT_TRUE(RunUntil([&] { return engine().activeScene().name() == "Menu"; }, 1.5));
}

}  // namespace
}  // namespace farm
