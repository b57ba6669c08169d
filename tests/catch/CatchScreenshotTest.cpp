// Catch the fruit drawn with the real art, as a player sees it. A durian on the rabbit's head:
// the rabbit stays its own cream through the wince (no red flash), and the durian is seen flying
// off beside it, not vanishing.
#include <gtest/gtest.h>

#include "CatchingRabbit.h"
#include "FallingFruit.h"
#include "FruitDropper.h"
#include "ScreenshotFixture.h"
#include "SpriteRenderer.h"

namespace farm {
namespace {

using testing::kRabbit;
using testing::Palette;
using testing::ScreenshotFixture;

const Palette kDurianGreen{0x9dbb3a, 0xb5cf4a, 0x8aa82e};

class CatchScreenshotTest : public ScreenshotFixture {};

TEST_F(CatchScreenshotTest, ADurianBouncesOffTheRabbitWhoWincesWithoutAFlash) {
    Open("CatchTheFruit");
    Run(2);  // past the cut-out
    FruitDropper& dropper = *FruitDropper::instance;
    dropper.delay = 1e6f;
    for (FallingFruit* fruit : engine().FindAll<FallingFruit>()) engine().Destroy(fruit->object());
    Run(0.1);
    const Vec2 feet = CatchingRabbit::instance->object().position().xy();
    Object& durian = engine().Instantiate(*dropper.fruitTemplate, dropper.fruitParent.get());
    durian.SetPosition({feet.x + 0.5f, feet.y + 4.2f, 0});
    durian.GetComponent<SpriteRenderer>()->sprite.name = "durian";
    const Handle<Object> falling = &durian;
    for (int i = 0; i < 120 && falling; ++i) Run(1.0 / 60);
    ASSERT_FALSE(falling) << "it reached the rabbit";
    for (int i = 0; i < 8; ++i) {
        Shoot();
        EXPECT_TRUE(ShowsAtWorld(kRabbit, feet + Vec2{0, 2.15f}))
            << "the forehead, " << i * 0.1 << " s after";
        if (i == 2) {
            Object* bounce = engine().activeScene().FindObject("DurianBounce(Clone)");
            ASSERT_TRUE(bounce);
            EXPECT_GT(bounce->position().x, feet.x + 1) << "off to the side it hit";
            EXPECT_TRUE(ShowsAtWorld(kDurianGreen, bounce->position().xy())) << "the durian, flying";
            std::string error;
            if (const char* dir = std::getenv("FARM_SHOT_DIR"))
                _shot.Save(std::string(dir) + "/catch_durian_bounce.png", error);
        }
        Run(0.1);
    }
}

}  // namespace
}  // namespace farm
