/*
 * Small index texts are fed to an Atlas, and the tests check what it answers: pages, sprite
 * rectangles, texture coordinates, sizes and error text. Parse takes the text directly, while Load
 * reads it from a file, and either one replaces whatever the atlas held before. A failed call
 * leaves the atlas empty, so the failure tests start from a filled one. Sprites are then looked up
 * by name with Find, whose null result is asserted against before any field is read.
 */
#include "TempPath.h"
#include "platform/Atlas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace farm {
namespace {

// The header gives the scale and the page count, then come that many page lines, each with file,
// width and height. A sprite line holds name, page index from 0, x, y, width and height in page
// pixels, then the design width and height.
constexpr const char* kTwoSprites =
    "atlas 2 2\n"
    "atlas-mg9.png 1024 512\n"
    "atlas-meadow.png 1024 270\n"
    "bunny_pink 0 10 20 400 440 200 220\n"
    "meadow_bg 1 0 0 1024 270 2560 1080\n";

TEST(AtlasTest, EntryGivesPageAndPixelRectUvAndWorldSize) {
    Atlas atlas;
    ASSERT_TRUE(atlas.Parse(kTwoSprites));
    EXPECT_EQ(atlas.Scale(), 2);
    EXPECT_EQ(atlas.size(), 2u);
    ASSERT_EQ(atlas.pages().size(), 2u);
    EXPECT_EQ(atlas.pages()[0].file, "atlas-mg9.png");
    EXPECT_EQ(atlas.pages()[0].width, 1024);
    EXPECT_EQ(atlas.pages()[0].height, 512);
    EXPECT_EQ(atlas.pages()[1].file, "atlas-meadow.png");

    const AtlasEntry* bunny = atlas.Find("bunny_pink");
    ASSERT_NE(bunny, nullptr);
    EXPECT_EQ(bunny->name, "bunny_pink");
    EXPECT_EQ(bunny->page, 0);
    EXPECT_EQ(bunny->x, 10);
    EXPECT_EQ(bunny->y, 20);
    EXPECT_EQ(bunny->width, 400);
    EXPECT_EQ(bunny->height, 440);
    // Texture coordinates are pixel edges divided by the size of the sprite's page. The right edge
    // is 10 + 400 = 410 of 1024, and the bottom edge is 20 + 440 = 460 of 512.
    EXPECT_FLOAT_EQ(bunny->u0, 10 / 1024.0f);
    EXPECT_FLOAT_EQ(bunny->v0, 20 / 512.0f);
    EXPECT_FLOAT_EQ(bunny->u1, 410 / 1024.0f);
    EXPECT_FLOAT_EQ(bunny->v1, 460 / 512.0f);
    EXPECT_EQ(bunny->designSize, Vec2(200, 220));
    // World size is the design size divided by 100, so 200 by 220 becomes 2.0 by 2.2; the 400 by
    // 440 pixels play no part in it.
    EXPECT_FLOAT_EQ(bunny->worldSize.x, 2.0f);
    EXPECT_FLOAT_EQ(bunny->worldSize.y, 2.2f);
}

TEST(AtlasTest, SeeThroughMarginsAreSharesOfTheSprite) {
    Atlas atlas;
    // The four numbers after the design size are margins in pixels, in the order left, top, right,
    // bottom. Here 10 and 6 are divided by the width 40, and 2 and 4 by the height 20. The second
    // sprite leaves them out, which is allowed and means zero.
    ASSERT_TRUE(
        atlas.Parse("atlas 2 1\np.png 64 64\nrabbit 0 0 0 40 20 20 10 10 2 6 4\nbare 0 0 20 8 8 4 4\n"));
    const AtlasEntry* rabbit = atlas.Find("rabbit");
    ASSERT_NE(rabbit, nullptr);
    EXPECT_FLOAT_EQ(rabbit->clearLeft, 0.25f);
    EXPECT_FLOAT_EQ(rabbit->clearTop, 0.1f);
    EXPECT_FLOAT_EQ(rabbit->clearRight, 0.15f);
    EXPECT_FLOAT_EQ(rabbit->clearBottom, 0.2f);
    EXPECT_FALSE(rabbit->opaque);
    const AtlasEntry* bare = atlas.Find("bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->clearLeft + bare->clearTop + bare->clearRight + bare->clearBottom, 0);
}

TEST(AtlasTest, WorldSizeFollowsTheDesignSizeNotTheRasterScale) {
    // Backgrounds are rasterized below the atlas scale; their world size must not shrink.
    Atlas atlas;
    // The meadow has only 1024 by 270 pixels for a design of 2560 by 1080, far fewer than scale 2
    // would give. Its world width is still 2560 / 100 = 25.6.
    ASSERT_TRUE(atlas.Parse(kTwoSprites));
    const AtlasEntry* meadow = atlas.Find("meadow_bg");
    ASSERT_NE(meadow, nullptr);
    EXPECT_FLOAT_EQ(meadow->worldSize.x, 25.6f);
    EXPECT_FLOAT_EQ(meadow->worldSize.y, 10.8f);
    EXPECT_EQ(meadow->page, 1);
    EXPECT_FLOAT_EQ(meadow->u1, 1.0f);
    // The bottom edge is 270 of page 1's height 270. Divided by page 0's height of 512 it would
    // come out near 0.53.
    EXPECT_FLOAT_EQ(meadow->v1, 1.0f) << "texture coordinates are of its own page";
}

TEST(AtlasTest, UnknownNameFindsNothing) {
    Atlas atlas;
    ASSERT_TRUE(atlas.Parse(kTwoSprites));
    // Names match whole: neither the beginning of a stored name nor a longer name that starts with
    // one is found.
    EXPECT_EQ(atlas.Find("bunny"), nullptr);
    EXPECT_EQ(atlas.Find(""), nullptr);
    EXPECT_EQ(atlas.Find("bunny_pink_dizzy"), nullptr);
}

TEST(AtlasTest, MalformedIndexLeavesTheAtlasEmpty) {
    struct Case {
        const char* what;
        const char* text;
    };
    // Several rows sit right at a limit. Page 1 is out of range when there is one page, as indexes
    // start at 0; an edge at 60 + 10 = 70 passes a 64 pixel page; and margins of 5 + 5 or 4 + 6
    // use up all 10 pixels, leaving nothing visible.
    const Case cases[] = {
        {"empty file", ""},
        {"wrong header word", "atlass 2 1\np.png 64 64\n"},
        {"header without page count", "atlas 2\np.png 64 64\na 0 0 0 1 1 1 1\n"},
        {"no pages", "atlas 2 0\n"},
        {"fewer page lines than counted", "atlas 2 2\np.png 64 64\n"},
        {"pages but no sprite", "atlas 2 2\np.png 64 64\nq.png 64 64\n"},
        {"zero-sized page", "atlas 2 1\np.png 0 64\n"},
        {"page without a size", "atlas 2 1\np.png\na 0 0 0 1 1 1 1\n"},
        {"missing field", "atlas 2 1\np.png 64 64\na 0 0 0 10 10 5\n"},
        {"extra field", "atlas 2 1\np.png 64 64\na 0 0 0 10 10 5 5 7\n"},
        {"not a number", "atlas 2 1\np.png 64 64\na 0 0 zero 10 10 5 5\n"},
        {"page out of range", "atlas 2 1\np.png 64 64\na 1 0 0 10 10 5 5\n"},
        {"negative page", "atlas 2 1\np.png 64 64\na -1 0 0 10 10 5 5\n"},
        {"right edge outside", "atlas 2 1\np.png 64 64\na 0 60 0 10 10 5 5\n"},
        {"bottom edge outside", "atlas 2 1\np.png 64 64\na 0 0 60 10 10 5 5\n"},
        {"outside a smaller second page", "atlas 2 2\np.png 64 64\nq.png 8 8\na 1 0 0 10 10 5 5\n"},
        {"negative position", "atlas 2 1\np.png 64 64\na 0 -1 0 10 10 5 5\n"},
        {"empty rectangle", "atlas 2 1\np.png 64 64\na 0 0 0 0 10 5 5\n"},
        {"empty design size", "atlas 2 1\np.png 64 64\na 0 0 0 10 10 0 5\n"},
        {"duplicate name", "atlas 2 1\np.png 64 64\na 0 0 0 10 10 5 5\na 0 10 0 10 10 5 5\n"},
        // A page no texture can hold would be gigabytes of pixels before anything checks it.
        {"page larger than any texture", "atlas 2 1\np.png 30000 30000\na 0 0 0 10 10 5 5\n"},
        {"page file outside the folder", "atlas 2 1\n../p.png 64 64\na 0 0 0 10 10 5 5\n"},
        {"page file in another folder", "atlas 2 1\n/etc/p.png 64 64\na 0 0 0 10 10 5 5\n"},
        {"more pages than any art has", "atlas 2 100000\np.png 64 64\n"},
        {"garbage", "\x89PNG\r\n\x1a\n\x01\x02garbage"},
        {"three margins", "atlas 2 1\np.png 64 64\na 0 0 0 10 10 5 5 1 1 1\n"},
        {"a negative margin", "atlas 2 1\np.png 64 64\na 0 0 0 10 10 5 5 0 -1 0 0\n"},
        {"margins as wide as the sprite", "atlas 2 1\np.png 64 64\na 0 0 0 10 10 5 5 5 0 5 0\n"},
        {"margins as tall as the sprite", "atlas 2 1\np.png 64 64\na 0 0 0 10 10 5 5 0 4 0 6\n"},
        {"margins and opaque", "atlas 2 1\np.png 64 64\na 0 0 0 10 10 5 5 opaque 1 1 1 1\n"},
    };
    for (const Case& c : cases) {
        Atlas atlas;
        // Starting from a good index proves that a failed Parse clears the old content. Looking up
        // "a" as well shows that sprites read before the bad line are dropped too, as with the
        // first of two duplicates.
        ASSERT_TRUE(atlas.Parse(kTwoSprites));
        EXPECT_FALSE(atlas.Parse(c.text)) << c.what;
        EXPECT_TRUE(atlas.empty()) << c.what;
        EXPECT_EQ(atlas.Find("a"), nullptr) << c.what;
        EXPECT_EQ(atlas.Find("bunny_pink"), nullptr) << c.what;
        EXPECT_TRUE(atlas.pages().empty()) << c.what;
    }
}

TEST(AtlasTest, ToleratesBlankLinesAndWindowsLineEnds) {
    Atlas atlas;
    // A carriage return left on the sprite line would cling to its last number and make it
    // unreadable, and the blank line stands where a page line is expected.
    ASSERT_TRUE(atlas.Parse("atlas 2 1\r\n\r\np.png 64 64\r\na 0 0 0 10 10 5 5\r\n\n"));
    ASSERT_NE(atlas.Find("a"), nullptr);
    EXPECT_EQ(atlas.Find("a")->height, 10);
}

TEST(AtlasTest, LoadReadsAFileAndReplacesWhatWasLoaded) {
    auto path = testing::TempPath("farm_atlas_test", ".txt");
    {
        // The stream lives in its own block so that it is flushed and closed before Load opens the
        // same path.
        std::ofstream out(path);
        out << "atlas 2 1\natlas-shell.png 128 128\nhint_hand 0 4 4 64 72 32 36\n";
    }
    Atlas atlas;
    ASSERT_TRUE(atlas.Parse(kTwoSprites));
    ASSERT_TRUE(atlas.Load(path.string()));
    EXPECT_EQ(atlas.size(), 1u);
    EXPECT_EQ(atlas.Find("bunny_pink"), nullptr);
    ASSERT_NE(atlas.Find("hint_hand"), nullptr);
    EXPECT_FLOAT_EQ(atlas.Find("hint_hand")->worldSize.y, 0.36f);

    // With the file gone, Load fails and empties the atlas just as a malformed text does.
    std::filesystem::remove(path);
    EXPECT_FALSE(atlas.Load(path.string()));
    EXPECT_TRUE(atlas.empty());
}

// What is wrong with a damaged index is said in a line: which line of it, and why.
TEST(AtlasTest, ADamagedIndexSaysWhereItIsDamaged) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "line 1: no header \"atlas SCALE PAGES\""},
        {"atlas 2 1\np.png 30000 30000\n",
         "line 2: a page must be a PNG of 1 to 8192 pixels a side beside the index"},
        {"atlas 2 1\np.png 64 64\n\na 0 60 0 10 10 5 5\n", "line 4: not a sprite inside its page"},
        {"atlas 2 1\np.png 64 64\n\n", "line 2: pages but no sprite after them"},
    };
    for (const Case& c : cases) {
        Atlas atlas;
        EXPECT_FALSE(atlas.Parse(c.text));
        EXPECT_EQ(atlas.error(), c.error);
    }
}

}  // namespace
}  // namespace farm
