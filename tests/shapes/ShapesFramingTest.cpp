// The shape game: every piece, its outline and the rabbit on screen from 4:3 to 21:9, and each
// piece showing its own colour between its eyes.
#include <gtest/gtest.h>

#include "ScreenshotFixture.h"
#include "ShapePiece.h"
#include "ShapeSlot.h"
#include "ShapesManager.h"
#include "SpriteRenderer.h"

namespace farm {
namespace {

using testing::FramingFixture;
using testing::kFramingScreens;
using testing::kSky;
using testing::Palette;
using testing::ScreenCase;
using testing::ScreenCaseName;

// Draws the shape game once for each screen size in kFramingScreens and checks the picture against
// the positions of the objects in the scene. Pieces, outlines and the rabbit are tested with their
// sprite's half size around their centre, so an edge that is cut off counts as well as a missing
// middle. Colours are then sampled at points given relative to those centres.
class ShapesFramingTest : public FramingFixture {};

TEST_P(ShapesFramingTest, EveryPieceOutlineAndTheRabbitAreOnScreen) {
    const ScreenCase c = GetParam();
    Open("MatchShape", c.width, c.height);
    Run(1);
    Shoot();
    // A blank or nearly flat picture would have few colours, so this shows that real art was
    // drawn.
    EXPECT_GT(DistinctColours(), 500u);
    // Between the eyes of each shape's face, in world units from the piece's centre.
    const std::map<std::string, std::pair<Vec2, Palette>> faces = {
        {"ms_circle", {{0, 0.06f}, {0xe8463a}}},    {"ms_square", {{0, 0.06f}, {0x4aa3e8}}},
        {"ms_triangle", {{0, -0.16f}, {0xffd23f}}}, {"ms_star", {{0, -0.06f}, {0x6cc04a}}},
        {"ms_heart", {{0, 0.14f}, {0xff7eb6}}},     {"ms_moon", {{-0.34f, -0.22f}, {0x9b5cc4}}}};
    const auto& pieces = ShapesManager::instance->currPieces();
    ASSERT_EQ(pieces.size(), 3u);
    for (const auto& piece : pieces) {
        const std::string sprite = piece->picture->sprite.name;
        const Vec2 at = piece->object().position().xy();
        EXPECT_TRUE(OnScreen(at, engine().SpriteSize(sprite) / 2)) << sprite;
        const Vec2 slot = piece->slot()->object().position().xy();
        EXPECT_TRUE(OnScreen(slot, engine().SpriteSize(sprite + "_slot") / 2)) << sprite << " outline";
        // A round shows three of the six shapes in the table. Stopping here on an unlisted sprite
        // keeps the lookup below from throwing.
        ASSERT_EQ(faces.count(sprite), 1u) << sprite;
        const auto& [face, colour] = faces.at(sprite);
        EXPECT_TRUE(ShowsAtWorld(colour, at + face)) << sprite;
    }
    // The sprite measured here belongs to a child, so the check uses the child's position and not
    // the rabbit's root.
    Object& rabbit = *ShapesManager::instance->rabbit->object().Find("Figure/Body");
    EXPECT_TRUE(OnScreen(rabbit.position().xy(), engine().SpriteSize("rabbit_idle") / 2));
    const Palette belly{0xffe6bd};
    EXPECT_TRUE(ShowsAtWorld(belly, rabbit.position().xy() + Vec2{0, -0.9f})) << "the rabbit's belly";
    EXPECT_TRUE(ShowsAtWorld(kSky, {0, 4.8f}));
}

INSTANTIATE_TEST_SUITE_P(Screens, ShapesFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

}  // namespace
}  // namespace farm
