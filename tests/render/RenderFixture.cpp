/*
 * Builds a 32 by 8 picture in memory, gives it to a fresh renderer and context for each test, and
 * turns drawn frames into pixels that tests can compare. SetUp has to run first, then Render,
 * which fills the frame that PixelAt reads. The static helpers only assemble draw data and need no
 * context.
 */
#include "RenderFixture.h"

#include <cmath>
#include <cstdlib>

namespace farm {

namespace {

// The rectangle must lie inside the image, since indices go unchecked. Pixel (4, 1) of a 32-wide
// image starts at byte (1 * 32 + 4) * 4 = 144.
void Fill(Image& image, int x0, int y0, int w, int h, Rgba c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            for (int k = 0; k < 4; ++k)
                image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + k] = static_cast<uint8_t>(c[k]);
}

}  // namespace

Image RenderFixture::TestAtlas() {
    Image atlas{32, 8, std::vector<uint8_t>(32 * 8 * 4, 0)};
    Fill(atlas, 0, 0, 4, 8, kGreen);
    Fill(atlas, 4, 0, 4, 8, kBlue);
    Fill(atlas, 8, 0, 4, 8, kWhite);
    // Columns 24 to 31 stay zero, so a sprite cut from column 20 is half red for four columns,
    // then see-through for four.
    Fill(atlas, 16, 0, 8, 8, {255, 0, 0, 128});
    return atlas;
}

void RenderFixture::SetUp() {
    std::string error;
    _context = OffscreenGlContext::Create(kSize, kSize, error);
    ASSERT_TRUE(_context) << error;
    _renderer = GlRenderer::Create(error);
    ASSERT_TRUE(_renderer) << error;
    LoadTestArt(*_renderer);
}

void RenderFixture::LoadTestArt(GlRenderer& renderer) {
    Atlas index;
    ASSERT_TRUE(
        index.Parse("atlas 1 1\n"
                    "test.png 32 8\n"
                    "green_blue 0 0 0 8 8 8 8\n"
                    "left_solid 0 8 0 8 8 8 8\n"
                    "half_red 0 16 0 8 8 8 8\n"
                    // Half red on its left half, see-through on its right, and the same with
                    // that margin told (but for the column a filtered edge reaches).
                    "red_left 0 20 0 8 8 8 8\n"
                    "red_left_told 0 20 0 8 8 8 8 0 0 3 0\n"));
    // Static because the renderer is handed its address, which must stay valid after this function
    // returns.
    static ImagePages pages({TestAtlas()});
    renderer.SetArt(index, &pages);
}

DrawItem RenderFixture::Quad(std::string sprite, float x, float y, float size, Color color,
                             StencilMode stencil) {
    // Scale on the diagonal, then the position: size 2 at (0, 0) spans -1 to 1.
    return {std::move(sprite), {size, 0, 0, size, x, y}, color, stencil};
}

DrawPass RenderFixture::FullPass(std::vector<DrawItem> items) {
    DrawPass pass;
    pass.clear = {0, 0, 0, 1};
    pass.clearColor = true;
    pass.items = std::move(items);
    return pass;
}

DrawList RenderFixture::List(std::vector<DrawPass> passes) {
    return {kSize, kSize, std::move(passes)};
}

void RenderFixture::Render(const DrawList& list) {
    _context->Bind();
    _renderer->Draw(list);
    _frame = _context->ReadPixels();
}

Rgba RenderFixture::PixelAt(float x, float y) const {
    // y up in the pass, rows top-down in the picture.
    const int px = static_cast<int>(std::floor((x + 1) * 0.5f * kSize));
    // y = 0.5 gives row 16 of 64; y = -1 would give 64, one past the last row.
    const int py = static_cast<int>(std::floor((1 - y) * 0.5f * kSize));
    const uint8_t* p = _frame.At(px, py);
    return {p[0], p[1], p[2], p[3]};
}

void PrintTo(const Rgba& c, std::ostream* os) {
    *os << "rgba(" << c[0] << ", " << c[1] << ", " << c[2] << ", " << c[3] << ")";
}

::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected) {
    // 127 against 128 passes, 126 does not.
    for (int k = 0; k < 4; ++k)
        if (std::abs(actual[k] - expected[k]) > 1) {
            std::ostringstream text;
            PrintTo(actual, &text);
            text << " is not ";
            PrintTo(expected, &text);
            return ::testing::AssertionFailure() << text.str();
        }
    return ::testing::AssertionSuccess();
}

}  // namespace farm
