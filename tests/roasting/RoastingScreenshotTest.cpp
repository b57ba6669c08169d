// The roasting game drawn with the real art, as a player sees it: the ordered food browned on
// the grill once fanned, the order in its bubble, the sky above.
#include <gtest/gtest.h>

#include "RoastingManager.h"
#include "ScreenshotFixture.h"
#include "SpriteRenderer.h"

namespace farm {
namespace {

using testing::kSky;
using testing::Palette;
using testing::ScreenshotFixture;

class RoastingScreenshotTest : public ScreenshotFixture {};

TEST_F(RoastingScreenshotTest, RoastingShowsTheFoodBrowningOnTheGrillAndTheOrderInItsBubble) {
    Open("MiniGame10");
    Run(1);
    RoastingManager& game = *RoastingManager::instance;
    const std::string dish = game.task->sprite.name, key = dish.substr(0, dish.size() - 6);
    TapWorld(Find(key).position().xy());
    Run(1.2);
    for (int i = 0; i < RoastingManager::kDoneTap; ++i) TapWorld(Find("Kipas").position().xy());
    Run(0.5);  // the fan stroke's hop has settled
    Shoot();
    // The done sprites' browns, by dish, at a spot of the food on the grill.
    struct Done {
        Vec2 offset;
        Palette colours;
    };
    const std::map<std::string, Done> done = {{"roastcorn", {{0.3f, 0}, {0xe39a2a, 0xf4bd55, 0x5a2e14}}},
                                              {"roastfish", {{0.3f, 0}, {0xb8702e, 0xdca060, 0x5a2e14}}},
                                              {"roastsausage", {{0.3f, 0}, {0xa94a22, 0x4a200c, 0xd8834e}}},
                                              {"roastshroom", {{0.18f, 0.3f}, {0x7e4522, 0xc48a52}}}};
    const Done& expected = done.at(key);
    EXPECT_TRUE(ShowsAtWorld(expected.colours, game.grilled->object().position().xy() + expected.offset))
        << key << " done on the grill";
    EXPECT_TRUE(ShowsOrderBubble(Find("Bubble"), 1));
    // The ordered dish lies flat in the bubble, as it will on the shelf, smaller.
    const Object& order = game.task->object();
    EXPECT_TRUE(ShowsAtWorld(expected.colours, order.position().xy() + expected.offset * order.localScale.x))
        << dish << " in the bubble";
    EXPECT_TRUE(ShowsAtWorld(kSky, {-1.5f, 4.6f}));
}

}  // namespace
}  // namespace farm
