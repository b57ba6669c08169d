// RenderFixture: an offscreen context, a renderer and a small atlas made on the spot, so a
// test can draw a DrawList and look at the pixels a player would see.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "GlRenderer.h"
#include "ImagePages.h"
#include "OffscreenGlContext.h"

namespace farm {

using Rgba = std::array<int, 4>;

class RenderFixture : public ::testing::Test {
public:
    // 64 x 64 pixels showing [-1, 1] on both axes: 32 pixels per unit.
    static constexpr int kSize = 64;

    // The test atlas, 8 x 8 pixels each:
    //   "green_blue": green left half, blue right half (tells a mirrored sprite);
    //   "left_solid": white, solid on its left half and see-through on its right (a mask shape);
    //   "half_red":   red at half opacity (tells correct blending);
    //   "red_left" and "red_left_told": half red on the left half, see-through on the right,
    //   the second's index telling the see-through margin.
    static Image TestAtlas();
    static void LoadTestArt(GlRenderer& renderer);

    static DrawItem Quad(std::string sprite, float x, float y, float size, Color color = {},
                         StencilMode stencil = StencilMode::None);
    // A mask covering the whole screen whose solid part is its left half.
    static DrawItem LeftHalfMask() { return Quad("left_solid", 0, 0, 2, {}, StencilMode::WriteMask); }
    static DrawPass FullPass(std::vector<DrawItem> items);
    static DrawList List(std::vector<DrawPass> passes);

protected:
    void SetUp() override;

    // Draws and reads back; positions are in the pass's units.
    void Render(const DrawList& list);
    Rgba PixelAt(float x, float y) const;

    std::unique_ptr<OffscreenGlContext> _context;
    std::unique_ptr<GlRenderer> _renderer;
    Image _frame;
};

void PrintTo(const Rgba& c, std::ostream* os);
// Within one step of 8-bit rounding on every channel.
::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected);

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

}  // namespace farm
