// Cow feeding on every shape of screen from 4:3 to 21:9. The rabbit is the one thing to touch:
// all of it stays on screen at either end of its reach. The cows in sight show their white
// coats, and the six open badges sit on their board.
#include <gtest/gtest.h>

#include "Collider.h"
#include "CowWalker.h"
#include "CowsManager.h"
#include "ScreenshotFixture.h"
#include "SpriteRenderer.h"
#include "ThrowingRabbit.h"
#include "VectorMath.h"

namespace farm {
namespace {

using testing::FramingFixture;
using testing::kFramingScreens;
using testing::kRabbit;
using testing::kSky;
using testing::Palette;
using testing::ScreenCase;
using testing::ScreenCaseName;

const Palette kCowWhite{0xffffff};
const Palette kOpenBadge{0xfff3d6};

class CowsFramingTest : public FramingFixture {};

TEST_P(CowsFramingTest, TheRabbitAtEitherLimitTheCowsAndTheSlotsAreOnScreen) {
    const ScreenCase c = GetParam();
    Open("MiniGame7", c.width, c.height);
    Run(4);  // the cows have come in
    Shoot();
    EXPECT_GT(DistinctColours(), 500u);
    const ThrowingRabbit& rabbit = *CowsManager::instance->rabbit;
    const Vec2 feet = rabbit.object().position().xy();
    EXPECT_TRUE(ShowsAtWorld(kRabbit, feet + Vec2{0, 1.8f})) << "its forehead";
    const auto* area = rabbit.GetComponent<Collider>();
    const Vec2 half = Vec2{area->size.x * rabbit.object().localScale.x, 0} / 2;
    const float top = area->size.y * rabbit.object().localScale.y;
    for (float x : {ThrowingRabbit::kLeftBound, ThrowingRabbit::kRightBound})
        EXPECT_TRUE(OnScreen(Vec2{x, feet.y} - half) && OnScreen(Vec2{x, feet.y + top} + half)) << "at " << x;

    for (const Handle<Object>& slot : CowsManager::instance->targetPoints) {
        EXPECT_TRUE(OnScreen(slot->position().xy() + Vec2{0.55f, 0.55f}) &&
                    OnScreen(slot->position().xy() - Vec2{0.55f, 0.55f}));
        // The cream badge between the feet of its sunken star.
        EXPECT_TRUE(ShowsAtWorld(kOpenBadge, slot->position().xy() + Vec2{0, -0.3f})) << slot->name;
    }
    EXPECT_TRUE(ShowsAtWorld(kSky, {-6, 3.0f}));
    int cowsSeen = 0;
    for (const CowWalker* cow : engine().FindAll<CowWalker>()) {
        const Object& o = cow->object();
        // Behind the shoulder, between the patches; a cow facing right is mirrored.
        const float side = SameRotation(o.rotation(), Quat::Identity()) ? 1.0f : -1.0f;
        const Vec2 coat = o.position().xy() + Vec2{0.4f * side, -0.1f} * o.localScale.x;
        if (!OnScreen(coat) || o.GetComponent<SpriteRenderer>()->sortingOrder != CowsManager::kLaneOrder[0])
            continue;
        ++cowsSeen;
        EXPECT_TRUE(ShowsAtWorld(kCowWhite, coat)) << "the lane-1 cow";
    }
    EXPECT_EQ(cowsSeen, 1) << "the nearest lane's cow is in sight";
}

INSTANTIATE_TEST_SUITE_P(Screens, CowsFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

}  // namespace
}  // namespace farm
