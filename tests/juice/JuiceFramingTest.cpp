// The juice bar and the note stage: what a child touches, and the colours that tell the juices
// apart, on every screen shape.
#include <gtest/gtest.h>

#include "DrumPad.h"
#include "GlassHome.h"
#include "JuiceBarManager.h"
#include "ScreenshotFixture.h"
#include "TappableNote.h"

namespace farm {
namespace {

using testing::FramingFixture;
using testing::kFramingScreens;
using testing::Palette;
using testing::ScreenCase;
using testing::ScreenCaseName;

// Expected colours of the drawn art. Repainting a juice, the glass, the pad or the lane means
// changing its value here as well.
const Palette kMangoJuice{0xffc233}, kMangosteenJuice{0xa64a96}, kCarrotJuice{0xff8a2a};
const Palette kEmptyGlass{0xeaf7ff}, kDrumTop{0xfff3d6}, kLaneCream{0xfdf1d8, 0xfff3d6};

class JuiceFramingTest : public FramingFixture {};

TEST_P(JuiceFramingTest, TheDispensersTheirGlassPlacesTheGlassAndTheOrderAreOnScreen) {
    Open("MiniGame8", GetParam().width, GetParam().height);
    Run(1);
    Shoot();
    const JuiceBarManager& game = *JuiceBarManager::instance;
    ASSERT_EQ(game.dispensers.size(), 3u);
    for (const Handle<Object>& slot : game.dispensers) {
        const Vec2 at = slot->position().xy();
        // The second argument is half the size, so the whole sprite has to fit on the screen and
        // not just its centre.
        EXPECT_TRUE(OnScreen(at, engine().SpriteSize("mg8_dispenser_mang") / 2)) << slot->name;
        // A glass stands 4 units below its dispenser; the square checked around that spot is 2.4
        // units wide.
        EXPECT_TRUE(OnScreen(at - Vec2{0, 4}, {1.2f, 1.2f})) << slot->name << "'s glass place";
        // The juices stand in random order, so the expected colour is chosen by the clone's name
        // and not by its place. Any name other than the first two is taken for carrot.
        const Palette& juice = slot->name == "JusMang(Clone)"   ? kMangoJuice
                               : slot->name == "JusNgis(Clone)" ? kMangosteenJuice
                                                                : kCarrotJuice;
        // Samples a point left of the dispenser's centre, where the juice's colour is expected.
        EXPECT_TRUE(ShowsAtWorld(juice, at + Vec2{-0.7f, 0.1f})) << slot->name;
    }
    const Vec2 glass = GlassHome::instance->object().position().xy();
    EXPECT_TRUE(OnScreen(glass, engine().SpriteSize("mg8_glass") / 2));
    EXPECT_TRUE(ShowsAtWorld(kEmptyGlass, glass + Vec2{0.2f, 0}));
    EXPECT_TRUE(ShowsOrderBubble(*game.bubble, 1));
}

TEST_P(JuiceFramingTest, TheNoteLaneAndItsDrumPadAreOnScreen) {
    Open("MiniGame8-2", GetParam().width, GetParam().height);
    Run(1);
    Shoot();
    const Object& pad = engine().FindAll<DrumPad>().front()->object();
    EXPECT_TRUE(OnScreen(pad.position().xy(), engine().SpriteSize("mg8_pad") / 2));
    EXPECT_TRUE(ShowsAtWorld(kDrumTop, pad.position().xy() + Vec2{-0.9f, 0.1f}));
    // The lane runs from the top of the screen down past the pad; the notes come down it.
    EXPECT_TRUE(OnScreen({0, 0}, {1.2f, kDesignHeight / 2 - 0.1f}));
    EXPECT_TRUE(ShowsAtWorld(kLaneCream, {-0.7f, 4.0f}));
    // Counts just the notes whose 1.4 unit square fits wholly on the screen. With notes 3 units
    // apart, a stretch of 6 units for their centres is enough to hold two at any moment.
    int shown = 0;
    for (const TappableNote* note : engine().FindAll<TappableNote>())
        shown += OnScreen(note->object().position().xy(), {0.7f, 0.7f});
    EXPECT_GE(shown, 2) << "notes 3 units apart: two or three are on their way at any time";
}

// Runs both tests once for each screen shape in the shared list, so a shape added there is covered
// here too.
INSTANTIATE_TEST_SUITE_P(Screens, JuiceFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

}  // namespace
}  // namespace farm
