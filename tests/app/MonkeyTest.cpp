// The monkey: a long random session over every scene holds, and the checks it makes after
// every frame do see a broken promise.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "AppFixture.h"
#include "Monkey.h"
#include "RunFarm.h"

namespace farm {
namespace {

TEST(MonkeyTest, ARandomSessionOverEverySceneKeepsEveryPromise) {
    const auto run = testing::RunFarm("--headless --monkey 120 --seed 7");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("every invariant held"), std::string::npos) << run.output;
}

// The monkey plays at the display rate asked for: on a slow phone's 20 fps its fingers move
// every third tick, on a 144 Hz tablet between ticks, and some faults are found only there.
TEST(MonkeyTest, PlaysAtTheFrameRateAskedFor) {
    for (const int fps : {20, 60, 144}) {
        const auto run = testing::RunFarm("--headless --monkey 20 --seed 3 --fps " + std::to_string(fps));
        ASSERT_EQ(run.status, 0) << run.output;
        double seconds = 0;
        long frames = 0;
        ASSERT_EQ(std::sscanf(run.output.c_str(), "monkey: %*d scenes, %lf s simulated in %ld frames",
                              &seconds, &frames),
                  2)
            << run.output;
        // A few frames are a slept tablet's, which play four ticks.
        EXPECT_NEAR(frames / seconds, fps, fps * 0.15) << run.output;
    }
}

// The monkey stays with the scene it tests (led away by home, back or a win, it comes back),
// and its long holds, resting palm and grown-up rounds take it to the grown-ups' card and to
// the adverts, which random taps alone never reach.
TEST(MonkeyTest, StaysWithTheSceneItTestsAndMeetsTheGrownUpsCardAndTheAdverts) {
    const auto run = testing::RunFarm("--headless --monkey 120 --seed 11");
    ASSERT_EQ(run.status, 0) << run.output;
    int own = 0, menu = 0, title = 0, elsewhere = 0, cards = 0, adverts = 0;
    const size_t shares = run.output.find("monkey: ", run.output.find("every invariant held"));
    ASSERT_NE(shares, std::string::npos) << run.output;
    ASSERT_EQ(std::sscanf(run.output.c_str() + shares,
                          "monkey: %d %% of the time in the scene tested, %d %% in the menu, %d %% in the "
                          "title, %d %% elsewhere; %d grown-ups' cards, %d adverts",
                          &own, &menu, &title, &elsewhere, &cards, &adverts),
              6)
        << run.output;
    EXPECT_GE(own, 80) << run.output;
    EXPECT_NEAR(own + menu + title + elsewhere, 100, 2) << run.output;
    EXPECT_GE(cards, 1) << run.output;
    EXPECT_GE(adverts, 1) << run.output;
    EXPECT_NE(run.output.find("monkey:   MiniGame5-2 "), std::string::npos) << "a line per scene\n"
                                                                            << run.output;
}

class MonkeyChecks : public testing::AppFixture {};

// The frame a scene is loaded in, its components not started yet, already keeps its promises:
// the pointer is routed before the start hooks, so a finger there meets the scene as built.
TEST_F(MonkeyChecks, EverySceneKeepsItsPromisesFromTheFrameItIsLoaded) {
    StartApp();
    const SceneList& scenes = engine().sceneList();
    for (int index = 0; index < scenes.size(); ++index) {
        engine().LoadScene(index);
        Frame();
        ASSERT_EQ(engine().activeScene().buildIndex(), index);
        const SceneEntry& entry = scenes.at(index);
        EXPECT_EQ(CheckCommonInvariants(engine()), "") << entry.name;
        if (entry.checkInvariants) {
            EXPECT_EQ(entry.checkInvariants(engine()), "") << entry.name;
        }
    }
}

TEST_F(MonkeyChecks, SeeABrokenPromise) {
    StartApp("Menu");
    EXPECT_EQ(CheckCommonInvariants(engine()), "");

    Object& lost = engine().CreateObject("lost");
    lost.localPosition = {std::nanf(""), 0, 0};
    EXPECT_EQ(CheckCommonInvariants(engine()), "a position is not finite");
    engine().Destroy(lost);
    Frame();

    Object& second = engine().CreateObject("second app manager");
    second.AddComponent<GameManager>().enabled = false;  // it would remove itself in its next frame
    EXPECT_EQ(CheckCommonInvariants(engine()), "there must be exactly one app manager");
}

}  // namespace
}  // namespace farm
