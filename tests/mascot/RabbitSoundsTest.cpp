// What the mascot is heard doing, in a real game: it snores while it dozes (once a breath, and
// not before it is asleep), yawns as a touch wakes it, and hops with a hop.
#include <gtest/gtest.h>

#include "RabbitManager.h"
#include "SceneFixture.h"

namespace farm {
namespace {

class RabbitSoundsTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        Open("MiniGame3");
        Frames(1);
    }
    size_t Heard(const std::string& sound, size_t since = 0) { return events().Count("sfx", sound, since); }
};

TEST_F(RabbitSoundsTest, ItSnoresWhileAsleepAndYawnsWhenATouchWakesIt) {
    Run(4.5);
    EXPECT_EQ(Heard("snore"), 0u) << "awake";
    Run(2.0);  // asleep at 5 s, curled up 1.2 s later
    EXPECT_EQ(Heard("snore"), 1u);
    Run(5.0);
    EXPECT_EQ(Heard("snore"), 3u) << "one snore a breath of 2.4 s";
    EXPECT_EQ(Heard("yawn"), 0u);

    Object& rabbit = *engine().FindAll<RabbitManager>().front()->object().Find("Sleeper");
    const size_t mark = events().Mark();
    Tap(rabbit.parent()->position().xy() + Vec2{0, 1.5f});
    Run(0.2);
    EXPECT_EQ(Heard("yawn", mark), 1u);
    Run(3);
    EXPECT_EQ(Heard("snore", mark), 0u) << "awake again";
}

TEST_F(RabbitSoundsTest, TheExcitedHoppingStartsWithAHop) {
    const size_t mark = events().Mark();
    engine().FindAll<RabbitManager>().front()->PlayHopping();
    EXPECT_EQ(Heard("hop", mark), 1u);
}

}  // namespace
}  // namespace farm
