#include "platform/Atlas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace farm {
namespace {

constexpr const char* kTwoSprites =
    "atlas 1024 512 2\n"
    "bunny_pink 10 20 400 440 200 220\n"
    "meadow_bg 0 0 1024 270 2560 1080\n";

TEST(AtlasTest, EntryGivesPixelRectUvAndWorldSize) {
    Atlas atlas;
    ASSERT_TRUE(atlas.Parse(kTwoSprites));
    EXPECT_EQ(atlas.Width(), 1024);
    EXPECT_EQ(atlas.Height(), 512);
    EXPECT_EQ(atlas.Scale(), 2);
    EXPECT_EQ(atlas.size(), 2u);

    const AtlasEntry* bunny = atlas.Find("bunny_pink");
    ASSERT_NE(bunny, nullptr);
    EXPECT_EQ(bunny->name, "bunny_pink");
    EXPECT_EQ(bunny->x, 10);
    EXPECT_EQ(bunny->y, 20);
    EXPECT_EQ(bunny->width, 400);
    EXPECT_EQ(bunny->height, 440);
    EXPECT_FLOAT_EQ(bunny->u0, 10 / 1024.0f);
    EXPECT_FLOAT_EQ(bunny->v0, 20 / 512.0f);
    EXPECT_FLOAT_EQ(bunny->u1, 410 / 1024.0f);
    EXPECT_FLOAT_EQ(bunny->v1, 460 / 512.0f);
    EXPECT_EQ(bunny->designSize, Vec2(200, 220));
    EXPECT_FLOAT_EQ(bunny->worldSize.x, 2.0f);
    EXPECT_FLOAT_EQ(bunny->worldSize.y, 2.2f);
}

TEST(AtlasTest, WorldSizeFollowsTheDesignSizeNotTheRasterScale) {
    // Backgrounds are rasterized below the atlas scale; their world size must not shrink.
    Atlas atlas;
    ASSERT_TRUE(atlas.Parse(kTwoSprites));
    const AtlasEntry* meadow = atlas.Find("meadow_bg");
    ASSERT_NE(meadow, nullptr);
    EXPECT_FLOAT_EQ(meadow->worldSize.x, 25.6f);
    EXPECT_FLOAT_EQ(meadow->worldSize.y, 10.8f);
    EXPECT_FLOAT_EQ(meadow->u1, 1.0f);
}

TEST(AtlasTest, UnknownNameFindsNothing) {
    Atlas atlas;
    ASSERT_TRUE(atlas.Parse(kTwoSprites));
    EXPECT_EQ(atlas.Find("bunny"), nullptr);
    EXPECT_EQ(atlas.Find(""), nullptr);
    EXPECT_EQ(atlas.Find("bunny_pink_dizzy"), nullptr);
}

TEST(AtlasTest, MalformedIndexLeavesTheAtlasEmpty) {
    struct Case {
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"wrong header word", "atlass 64 64 2\n"},
        {"header without scale", "atlas 64 64\na 0 0 1 1 1 1\n"},
        {"zero-sized atlas", "atlas 0 64 2\n"},
        {"missing field", "atlas 64 64 2\na 0 0 10 10 5\n"},
        {"extra field", "atlas 64 64 2\na 0 0 10 10 5 5 7\n"},
        {"not a number", "atlas 64 64 2\na 0 zero 10 10 5 5\n"},
        {"right edge outside", "atlas 64 64 2\na 60 0 10 10 5 5\n"},
        {"bottom edge outside", "atlas 64 64 2\na 0 60 10 10 5 5\n"},
        {"negative position", "atlas 64 64 2\na -1 0 10 10 5 5\n"},
        {"empty rectangle", "atlas 64 64 2\na 0 0 0 10 5 5\n"},
        {"empty design size", "atlas 64 64 2\na 0 0 10 10 0 5\n"},
        {"duplicate name", "atlas 64 64 2\na 0 0 10 10 5 5\na 10 0 10 10 5 5\n"},
    };
    for (const Case& c : cases) {
        Atlas atlas;
        ASSERT_TRUE(atlas.Parse(kTwoSprites));
        EXPECT_FALSE(atlas.Parse(c.text)) << c.what;
        EXPECT_TRUE(atlas.empty()) << c.what;
        EXPECT_EQ(atlas.Find("a"), nullptr) << c.what;
        EXPECT_EQ(atlas.Find("bunny_pink"), nullptr) << c.what;
        EXPECT_EQ(atlas.Width(), 0) << c.what;
    }
}

TEST(AtlasTest, ToleratesBlankLinesAndWindowsLineEnds) {
    Atlas atlas;
    ASSERT_TRUE(atlas.Parse("atlas 64 64 2\r\n\r\na 0 0 10 10 5 5\r\n\n"));
    ASSERT_NE(atlas.Find("a"), nullptr);
    EXPECT_EQ(atlas.Find("a")->height, 10);
}

TEST(AtlasTest, LoadReadsAFileAndReplacesWhatWasLoaded) {
    auto path = std::filesystem::temp_directory_path() / "farm_atlas_test.txt";
    {
        std::ofstream out(path);
        out << "atlas 128 128 2\nhint_hand 4 4 64 72 32 36\n";
    }
    Atlas atlas;
    ASSERT_TRUE(atlas.Parse(kTwoSprites));
    ASSERT_TRUE(atlas.Load(path.string()));
    EXPECT_EQ(atlas.size(), 1u);
    EXPECT_EQ(atlas.Find("bunny_pink"), nullptr);
    ASSERT_NE(atlas.Find("hint_hand"), nullptr);
    EXPECT_FLOAT_EQ(atlas.Find("hint_hand")->worldSize.y, 0.36f);

    std::filesystem::remove(path);
    EXPECT_FALSE(atlas.Load(path.string()));
    EXPECT_TRUE(atlas.empty());
}

}  // namespace
}  // namespace farm
