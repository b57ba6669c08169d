/*
 * Draws small hand-built DrawLists into a 64 x 64 offscreen frame and checks single pixels of what
 * comes out, along with the renderer's counts for its last frame. The fixture helpers build items,
 * passes and lists; Render draws one and replaces the stored picture, so each PixelAt check speaks
 * of the latest Render. A unit quad is centred on its origin, so one of size s at (x, y) reaches s
 * / 2 to every side. Sample points are kept away from edges, so the rounding of a border pixel
 * does not decide a test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "TempPath.h"

namespace farm {
namespace {

using GlRendererTest = RenderFixture;

// Tints are floats from 0 to 1, while the kRed, kGreen and kBlue they are compared with hold
// channels from 0 to 255.
const Color kRedTint{1, 0, 0, 1};
const Color kGreenTint{0, 1, 0, 1};
const Color kBlueTint{0, 0, 1, 1};

TEST_F(GlRendererTest, TintedQuadCoversItsRectangleAndNothingElse) {
    // The quad spans 0.25 to 0.75 on both axes, so 0.3 and 0.7 lie just inside it and 0.2 just
    // outside.
    Render(List({FullPass({Quad("", 0.5f, 0.5f, 0.5f, kRedTint)})}));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0.5f), kRed));
    EXPECT_TRUE(Near(PixelAt(0.3f, 0.7f), kRed));
    EXPECT_TRUE(Near(PixelAt(0.2f, 0.5f), kBlack));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0.2f), kBlack));
    EXPECT_TRUE(Near(PixelAt(-0.5f, -0.5f), kBlack));
}

TEST_F(GlRendererTest, PassRectangleIsMappedOntoTheViewportWithYUp) {
    // A camera showing x in [10, 30], y in [0, 5]: the quad sits in its top-left quarter.
    DrawPass pass = FullPass({DrawItem{"", {5, 0, 0, 1.25f, 15, 3.75f}, kGreenTint}});
    // The quad spans x 12.5 to 17.5 and y 3.125 to 4.375. PixelAt still takes screen positions
    // from -1 to 1 here: (-0.5, 0.5) is x = 10 + 0.25 * 20 = 15, y = 0.75 * 5 = 3.75, the quad's
    // centre.
    pass.left = 10, pass.right = 30, pass.bottom = 0, pass.top = 5;
    Render(List({pass}));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0.5f), kGreen));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0.5f), kBlack));
    EXPECT_TRUE(Near(PixelAt(-0.5f, -0.5f), kBlack));
}

TEST_F(GlRendererTest, SpritesShowTheirArtUprightOrMirrored) {
    struct Case {
        const char* name;
        Affine2 transform;
        Rgba left, right;
    };
    // The determinants cover both signs, so culling by winding would lose some of these quads. The
    // art is the same from top to bottom, which is why a vertical flip alone leaves left and right
    // as they were.
    const Case cases[] = {
        {"upright", {1, 0, 0, 1, 0, 0}, kGreen, kBlue},
        {"mirrored (negative determinant)", {-1, 0, 0, 1, 0, 0}, kBlue, kGreen},
        {"upside down (half turn)", {-1, 0, 0, -1, 0, 0}, kBlue, kGreen},
        {"flipped vertically only", {1, 0, 0, -1, 0, 0}, kGreen, kBlue},
    };
    for (const Case& c : cases) {
        // The item is built directly because Quad gives both axes the same scale and so cannot
        // mirror just one.
        Render(List({FullPass({DrawItem{"green_blue", c.transform, {}}})}));
        EXPECT_TRUE(Near(PixelAt(-0.25f, 0.1f), c.left)) << c.name;
        EXPECT_TRUE(Near(PixelAt(0.25f, -0.1f), c.right)) << c.name;
    }
}

TEST_F(GlRendererTest, TintMultipliesTheArt) {
    Render(List({FullPass({Quad("green_blue", 0, 0, 1, {0.5f, 0.5f, 0.5f, 1})})}));
    // Half of 255 is 127.5; Near allows a step of 1, so rounding either way passes.
    EXPECT_TRUE(Near(PixelAt(-0.25f, 0), {0, 128, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(0.25f, 0), {0, 0, 128, 255}));
}

TEST_F(GlRendererTest, HalfTransparentArtAndTintsBlendOverWhatIsBelow) {
    Render(List({FullPass({
        Quad("", 0, 0, 2, kBlueTint),
        Quad("half_red", -0.5f, 0, 1),
        Quad("", 0.5f, 0, 1, {1, 0, 0, 0.5f}),
    })}));
    // The art's alpha of 128 / 255 gives red 128 and leaves 127 of the blue. A tint alpha of 0.5
    // gives 127.5 of each, within Near's tolerance. The result stays opaque because the blue below
    // it is.
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), {128, 0, 127, 255}));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), {128, 0, 127, 255}));
}

TEST_F(GlRendererTest, SeeThroughPictureKeepsItsColoursInTheFile) {
    DrawPass pass = FullPass({Quad("half_red", 0, 0, 1)});
    pass.clear = {0, 0, 0, 0};
    Render(List({pass}));
    // Red stays at 255 beside alpha 128: the picture read back holds straight alpha. Premultiplied
    // colour would show as 128 here.
    EXPECT_TRUE(Near(PixelAt(0, 0), {255, 0, 0, 128}));
    EXPECT_TRUE(Near(PixelAt(0.75f, 0.75f), {0, 0, 0, 0}));
}

TEST_F(GlRendererTest, LaterItemsAndLaterPassesDrawOnTop) {
    // Red spans x -0.5 to 0.5 and green -0.25 to 0.75. They overlap at 0.1, while -0.4 is red
    // alone and 0.6 is green alone, so swapping the order below changes only the overlap.
    Render(List({FullPass({Quad("", 0, 0, 1, kRedTint), Quad("", 0.25f, 0, 1, kGreenTint)})}));
    EXPECT_TRUE(Near(PixelAt(-0.4f, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(0.1f, 0), kGreen));

    Render(List({FullPass({Quad("", 0.25f, 0, 1, kGreenTint), Quad("", 0, 0, 1, kRedTint)})}));
    EXPECT_TRUE(Near(PixelAt(0.1f, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(0.6f, 0), kGreen));

    // A default pass does not clear colour, so the red of the pass before it survives around the
    // small blue quad.
    DrawPass ui;
    ui.items = {Quad("", 0, 0, 0.5f, kBlueTint)};
    Render(List({FullPass({Quad("", 0, 0, 2, kRedTint)}), ui}));
    EXPECT_TRUE(Near(PixelAt(0, 0), kBlue));
    EXPECT_TRUE(Near(PixelAt(0.6f, 0.6f), kRed));
}

TEST_F(GlRendererTest, MaskedSpritesShowOnlyOnTheirSideOfTheMask) {
    struct Case {
        StencilMode mode;
        Rgba left, right;
    };
    const Case cases[] = {
        {StencilMode::InsideMask, kRed, kBlack},
        {StencilMode::OutsideMask, kBlack, kRed},
        {StencilMode::None, kRed, kRed},
    };
    for (const Case& c : cases) {
        // The mask has to come before the quad it limits, since items take effect in list order.
        // Its sprite covers the whole screen, but the see-through right half marks nothing.
        Render(List({FullPass({LeftHalfMask(), Quad("", 0, 0, 2, kRedTint, c.mode)})}));
        EXPECT_TRUE(Near(PixelAt(-0.5f, 0), c.left)) << static_cast<int>(c.mode);
        EXPECT_TRUE(Near(PixelAt(0.5f, 0), c.right)) << static_cast<int>(c.mode);
    }
}

// Two masks side by side with bits of their own: each masked quad shows only through its own.
TEST_F(GlRendererTest, ScopedMasksShowOnlyTheirOwnSprites) {
    DrawItem leftMask = Quad("", -0.5f, 0, 1, {}, StencilMode::WriteMask);
    DrawItem rightMask = Quad("", 0.5f, 0, 1, {}, StencilMode::WriteMask);
    leftMask.stencilBits = 0x01;
    rightMask.stencilBits = 0x02;
    DrawItem ownsLeft = Quad("", 0, 0, 2, kRedTint, StencilMode::InsideMask);
    ownsLeft.stencilBits = 0x01;
    // Blue may show everywhere but in the right mask. Red, drawn after it, covers it inside the
    // left mask, so the right mask's area gets neither and stays black.
    DrawItem outsideRight = Quad("", 0, 0, 2, {0, 0, 1, 1}, StencilMode::OutsideMask);
    outsideRight.stencilBits = 0x02;
    Render(List({FullPass({leftMask, rightMask, outsideRight, ownsLeft})}));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), kBlack)) << "the other mask's area shows nothing of it";
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0.75f), kBlue)) << "outside the right mask";
}

TEST_F(GlRendererTest, MaskDrawsNoColourOfItsOwn) {
    // The mask comes last, so any colour it wrote would replace the green on the left half.
    Render(List({FullPass({Quad("", 0, 0, 2, kGreenTint), LeftHalfMask()})}));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kGreen));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), kGreen));
}

TEST_F(GlRendererTest, OverlayOutsideTheMaskCoversTheScreenExceptTheHole) {
    // The transition's cut-out: a small mask in the middle, a full-screen overlay outside it.
    DrawPass world = FullPass({Quad("", 0, 0, 2, kGreenTint)});
    DrawPass ui;
    // The hole spans -0.25 to 0.25, so 0.2 is inside it and 0.3 is under the overlay. The world's
    // green is seen through it because this pass leaves colour uncleared.
    ui.items = {Quad("", 0, 0, 0.5f, {}, StencilMode::WriteMask),
                Quad("", 0, 0, 2, {0, 0, 0, 1}, StencilMode::OutsideMask)};
    Render(List({world, ui}));
    EXPECT_TRUE(Near(PixelAt(0, 0), kGreen));
    EXPECT_TRUE(Near(PixelAt(0.2f, -0.2f), kGreen));
    EXPECT_TRUE(Near(PixelAt(0.3f, 0), kBlack));
    EXPECT_TRUE(Near(PixelAt(-0.9f, 0.9f), kBlack));
}

TEST_F(GlRendererTest, EachPassStartsWithoutMasksUnlessItKeepsThem) {
    DrawPass masked = FullPass({LeftHalfMask()});
    DrawPass next;
    // With the default stencil clear no mask is left, and an InsideMask quad then shows nowhere.
    next.items = {Quad("", 0, 0, 2, kRedTint, StencilMode::InsideMask)};
    Render(List({masked, next}));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kBlack));

    next.clearStencil = false;
    Render(List({masked, next}));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), kBlack));
}

TEST_F(GlRendererTest, MasksOfThePreviousFrameAreGone) {
    Render(List({FullPass({LeftHalfMask()})}));
    DrawPass keeps = FullPass({Quad("", 0, 0, 2, kRedTint, StencilMode::InsideMask)});
    // Even a first pass that keeps masks must find none, so the renderer has to clear the stencil
    // at the start of a frame, apart from the passes' own flag.
    keeps.clearStencil = false;
    Render(List({keeps}));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kBlack));
}

TEST_F(GlRendererTest, SpriteMissingFromTheAtlasIsAPlaceholderInItsTint) {
    Render(List({FullPass({Quad("no_such_art", 0, 0, 1, kBlueTint)})}));
    EXPECT_TRUE(Near(PixelAt(0, 0), kBlue));
    EXPECT_EQ(_renderer->lastFrame().missingSprites, 1);
}

TEST_F(GlRendererTest, QuadsSharingStencilStateShareOneDraw) {
    std::vector<DrawItem> world, ui;
    for (int i = 0; i < 100; ++i) world.push_back(Quad("green_blue", -0.9f + i * 0.018f, 0, 0.1f));
    world.push_back(Quad("left_solid", 0, 0, 2, {}, StencilMode::WriteMask));
    for (int i = 0; i < 100; ++i)
        world.push_back(Quad("half_red", 0, -0.5f, 0.1f, {}, StencilMode::InsideMask));
    for (int i = 0; i < 100; ++i) ui.push_back(Quad("", 0, 0.9f, 0.1f, kRedTint));
    DrawPass uiPass;
    uiPass.items = ui;
    Render(List({FullPass(world), uiPass}));
    // 100 sprites + 1 mask + 100 masked sprites + 100 UI quads; the mask counts as a quad too.
    EXPECT_EQ(_renderer->lastFrame().quads, 301);
    // sprites, mask, masked sprites, then the UI (its stencil clear ends the masked run)
    EXPECT_EQ(_renderer->lastFrame().drawCalls, 4);
}

TEST_F(GlRendererTest, MoreQuadsThanOneDrawCanIndexAreAllDrawn) {
    std::vector<DrawItem> items(DrawBatcher::kMaxQuadsPerDraw + 10, Quad("", -0.5f, 0, 1, kRedTint));
    // This quad is number kMaxQuadsPerDraw + 11, so it lands in the second draw and shows green
    // only if that draw's indices start afresh correctly. The stacked red copies are opaque, so
    // their number does not alter the colour.
    items.push_back(Quad("", 0.5f, 0, 1, kGreenTint));
    Render(List({FullPass(items)}));
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), kGreen));
    EXPECT_EQ(_renderer->lastFrame().drawCalls, 2);
}

TEST_F(GlRendererTest, NothingToDrawStillClearsAndEmptyViewportDrawsNothing) {
    Render(List({FullPass({Quad("", 0, 0, 2, kRedTint)})}));
    // The red frame before it makes the black meaningful: with no pass to ask for a clear, Draw
    // must still clear to opaque black.
    Render(List({}));
    EXPECT_TRUE(Near(PixelAt(0, 0), kBlack));

    DrawList none = List({FullPass({Quad("", 0, 0, 2, kRedTint)})});
    // The list still holds a full-screen quad, so a count of 0 comes from the viewport alone.
    none.viewportWidth = 0;
    Render(none);
    EXPECT_EQ(_renderer->lastFrame().drawCalls, 0);
}

TEST_F(GlRendererTest, PictureRowsRunTopDownInTheSavedFile) {
    // Both quads reach past the screen. Blue is drawn later and covers everything below y = 0.5,
    // leaving red the top quarter, rows 0 to 15.
    Render(List({FullPass({Quad("", 0, 0.5f, 2, kRedTint), Quad("", 0, -0.5f, 2, kBlueTint)})}));
    const std::string path = testing::TempPath("farm_render_rows", ".png").string();
    std::string error;
    ASSERT_TRUE(_frame.Save(path, error)) << error;
    const Image saved = Image::Load(path, error);
    ASSERT_FALSE(saved.empty()) << error;
    std::filesystem::remove(path);
    EXPECT_EQ(saved.At(kSize / 2, 2)[0], 255);          // top row red
    EXPECT_EQ(saved.At(kSize / 2, kSize - 3)[2], 255);  // bottom row blue
}

}  // namespace
}  // namespace farm
