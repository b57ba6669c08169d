// The scale the browser draws the art's pages at, from the screen, the GPU and the memory.
#include <gtest/gtest.h>

#include "Atlas.h"
#include "RasterScale.h"

namespace farm {
namespace {

TEST(RasterScaleTest, FollowsTheDrawingBufferInEighthsRoundedUp) {
    struct Case {
        int width, height, atlasScale;
        double scale;
    };
    const Case cases[] = {
        {1920, 1080, 1, 1.0},    // the design view, pixel for pixel
        {1830, 824, 1, 1.0},     // a phone at 2 pixels a point: 0.95 rounds up
        {2745, 1236, 1, 1.5},    // the same phone at 3 pixels a point
        {2732, 2048, 1, 2.0},    // a large tablet: its height wants 1.9
        {824, 1830, 1, 1.0},     // held upright: framed for the turned screen
        {2400, 1000, 1, 1.25},   // wide: its width wants more than its height
        {3840, 2160, 2, 1.0},    // an index drawn at 2 already has the pixels
        {100, 50, 1, 0.125},     // never nothing
        {20000, 12000, 1, 4.0},  // nor more than any screen shows
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RasterScale::ForScreen(c.width, c.height, c.atlasScale), c.scale)
            << c.width << "x" << c.height << " at " << c.atlasScale;
}

TEST(RasterScaleTest, APageFitsTheLargestTextureAndTheMemoryBudget) {
    const AtlasPage page{"atlas-a.png", 2000, 1000};
    EXPECT_DOUBLE_EQ(RasterScale::ForPage(1.5, page, 4096), 1.5);
    EXPECT_DOUBLE_EQ(RasterScale::ForPage(2.5, page, 4096), 2.048) << "4096 pixels across at most";
    EXPECT_DOUBLE_EQ(RasterScale::ForPage(1.5, page, 2048), 1.024);
    const double budget = RasterScale::ForPage(4, page, 16384);
    EXPECT_LE(page.width * budget * page.height * budget, RasterScale::kMaxPagePixels * 1.0001);
    EXPECT_GT(budget, 2.8);
    EXPECT_DOUBLE_EQ(RasterScale::ForPage(1, AtlasPage{"atlas-e.png", 0, 0}, 4096), 1) << "an empty page";
}

TEST(RasterScaleTest, PagesAreDrawnAgainOnlyWhenTheScaleChangesMuch) {
    EXPECT_TRUE(RasterScale::ChangedMuch(0, 1)) << "nothing drawn yet";
    EXPECT_FALSE(RasterScale::ChangedMuch(1, 1));
    EXPECT_FALSE(RasterScale::ChangedMuch(1, 1.125));
    EXPECT_FALSE(RasterScale::ChangedMuch(1, 0.875));
    EXPECT_TRUE(RasterScale::ChangedMuch(1, 1.25));
    EXPECT_TRUE(RasterScale::ChangedMuch(1.5, 1));
}

}  // namespace
}  // namespace farm
