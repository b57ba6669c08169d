// Frames drawn with damage (only what changed, clipped) against the same frames drawn whole:
// a player must not be able to tell them apart, pixel for pixel.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"

namespace farm {
namespace {

class DamageDrawTest : public RenderFixture {
protected:
    // Overlapping art, see-through art, a mask and a quad inside it: everything a moved
    // sprite can disturb in its neighbours.
    static DrawList Scene(float movedX, float maskX) {
        DrawPass world = FullPass({
            Quad("", 0, 0, 2, {0.2f, 0.3f, 0.4f, 1}),
            Quad("green_blue", -0.4f, 0.4f, 0.7f),
            Quad("half_red", movedX, 0.3f, 0.6f),
            Quad("left_solid", maskX, -0.5f, 0.8f, {}, StencilMode::WriteMask),
            Quad("green_blue", -0.1f, -0.5f, 1.2f, {}, StencilMode::InsideMask),
        });
        DrawPass ui;
        ui.items = {Quad("half_red", 0.7f, -0.7f, 0.4f, {0, 0, 1, 1})};
        return List({world, ui});
    }

    // The same frame drawn whole by a renderer that has drawn nothing before.
    Image DrawnWhole(const DrawList& list) {
        std::string error;
        auto fresh = GlRenderer::Create(error);
        EXPECT_TRUE(fresh) << error;
        LoadTestArt(*fresh);
        _context->Bind();
        fresh->Draw(list);
        EXPECT_TRUE(fresh->lastFrame().drawnWhole);
        return _context->ReadPixels();
    }

    // Paints the framebuffer over, as a window system may between two frames.
    void Scribble() {
        _context->Bind();
        glDisable(GL_SCISSOR_TEST);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

TEST_F(DamageDrawTest, AMovedSpriteDrawnWithDamageEqualsTheFrameDrawnWhole) {
    struct Case {
        const char* name;
        bool ownCopy;
        int age;  // of the framebuffer's pixels; 0: unknown (the fixture scribbles over them)
        float movedX, maskX;
    };
    const Case cases[] = {
        {"own copy, a see-through sprite moved", true, 0, 0.1f, -0.3f},
        {"own copy, the mask moved", true, 0, 0.35f, -0.05f},
        {"back buffer of age 1, a see-through sprite moved", false, 1, 0.1f, -0.3f},
        {"back buffer of age 1, the mask moved", false, 1, 0.35f, -0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawList before = Scene(0.35f, -0.3f), after = Scene(c.movedX, c.maskX);
        const Image whole = DrawnWhole(after);

        std::string error;
        _renderer = GlRenderer::Create(error);
        ASSERT_TRUE(_renderer) << error;
        LoadTestArt(*_renderer);
        _renderer->SetKeepOwnCopy(c.ownCopy);
        _renderer->SetBackBufferAge(c.age);
        // The first frame of a renderer goes straight to the framebuffer; the own copy starts
        // with the second.
        Render(Scene(0, 0));
        Render(before);
        ASSERT_TRUE(_renderer->lastFrame().presented);
        if (c.age == 0) Scribble();
        Render(after);

        const RenderStats& stats = _renderer->lastFrame();
        EXPECT_TRUE(stats.presented);
        EXPECT_FALSE(stats.drawnWhole);
        EXPECT_LT(stats.pixelsRedrawn, kSize * kSize / 2);
        ASSERT_EQ(_frame.pixels.size(), whole.pixels.size());
        int differing = 0;
        for (size_t i = 0; i < whole.pixels.size(); ++i) differing += _frame.pixels[i] != whole.pixels[i];
        EXPECT_EQ(differing, 0);
    }
}

// A window with two buffers that take turns: each frame draws into the one shown two frames
// ago, which must catch up with both frames' changes.
TEST_F(DamageDrawTest, BackBuffersTakingTurnsCatchUpWithEveryFrameSinceTheyWereDrawn) {
    auto readBound = [] {
        std::vector<uint8_t> pixels(static_cast<size_t>(kSize) * kSize * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    constexpr int kFrames = 6;
    auto frame = [](int f) { return Scene(-0.6f + 0.2f * static_cast<float>(f), f % 2 ? -0.3f : -0.25f); };
    std::vector<std::vector<uint8_t>> whole;
    for (int f = 0; f < kFrames; ++f) {
        DrawnWhole(frame(f));
        _context->Bind();
        whole.push_back(readBound());
    }

    // The second buffer: a colour texture and a stencil, as the window's would have.
    GLuint other = 0, color = 0, stencil = 0;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, kSize, kSize);
    glGenFramebuffers(1, &other);
    glBindFramebuffer(GL_FRAMEBUFFER, other);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));

    for (int f = 0; f < kFrames; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        if (f % 2)
            glBindFramebuffer(GL_FRAMEBUFFER, other);
        else
            _context->Bind();
        // Each buffer is new (unknown) the first time it comes round.
        _renderer->SetBackBufferAge(f < 2 ? 0 : 2);
        _renderer->Draw(frame(f));
        EXPECT_EQ(_renderer->lastFrame().drawnWhole, f < 2);
        EXPECT_TRUE(readBound() == whole[static_cast<size_t>(f)]);
    }
    glDeleteFramebuffers(1, &other);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &color);
}

TEST_F(DamageDrawTest, AFrameThatChangesNothingDrawsAndPresentsNothing) {
    _renderer->SetKeepOwnCopy(true);
    Render(Scene(0.35f, -0.3f));
    EXPECT_TRUE(_renderer->lastFrame().presented);
    Scribble();
    Render(Scene(0.35f, -0.3f));
    EXPECT_FALSE(_renderer->lastFrame().presented);
    EXPECT_EQ(_renderer->lastFrame().drawCalls, 0);
    EXPECT_EQ(_renderer->lastFrame().pixelsRedrawn, 0);
    // Not even the copy: what the framebuffer held is left as it was.
    EXPECT_TRUE(Near(PixelAt(0, 0.9f), {255, 0, 255, 255}));
}

TEST_F(DamageDrawTest, AResizeLostPixelsOrNewArtDrawTheWholeFrame) {
    _renderer->SetKeepOwnCopy(true);
    const DrawList scene = Scene(0.35f, -0.3f);
    Render(scene);
    // The window was exposed (or the context came back): its pixels are unknown.
    _renderer->InvalidateContents();
    Render(scene);
    EXPECT_TRUE(_renderer->lastFrame().presented);
    EXPECT_TRUE(_renderer->lastFrame().drawnWhole);
    // Smaller, then the same frame again: the first is whole, the second nothing.
    DrawList smaller = Scene(0.1f, -0.3f);
    smaller.viewportWidth = smaller.viewportHeight = kSize / 2;
    Render(smaller);
    EXPECT_TRUE(_renderer->lastFrame().drawnWhole);
    Render(smaller);
    EXPECT_FALSE(_renderer->lastFrame().presented);
    LoadTestArt(*_renderer);
    Render(smaller);
    EXPECT_TRUE(_renderer->lastFrame().drawnWhole);
    // A back buffer older than the history the renderer keeps.
    _renderer->SetBackBufferAge(DamageTracker::kHistory + 2);
    DrawList moved = Scene(0.2f, -0.3f);
    moved.viewportWidth = moved.viewportHeight = kSize / 2;
    Render(moved);
    EXPECT_TRUE(_renderer->lastFrame().drawnWhole);
}

TEST_F(DamageDrawTest, LayersUnderASolidQuadOverTheWholeScreenAreNotDrawn) {
    const DrawItem hidden = Quad("green_blue", 0, 0, 1);
    const DrawItem cover = Quad("", 0, 0, 2.5f, {1, 0, 0, 1});
    const DrawItem above = Quad("green_blue", 0.5f, 0.5f, 0.5f);
    DrawPass world = FullPass({hidden, cover, above});
    world.items.insert(world.items.begin(), LeftHalfMask());
    world.items.push_back(Quad("green_blue", 0, -0.5f, 0.5f, {}, StencilMode::InsideMask));
    Render(List({world}));
    EXPECT_TRUE(Near(PixelAt(0.1f, 0.1f), kRed));
    EXPECT_TRUE(Near(PixelAt(0.6f, 0.5f), kBlue));
    // The mask under the cover still shapes what is drawn through it above.
    EXPECT_TRUE(Near(PixelAt(-0.1f, -0.5f), kGreen));
    EXPECT_TRUE(Near(PixelAt(0.1f, -0.5f), kRed));
    // The mask and the cover over the whole screen, the two small quads (16 x 16): not the hidden one.
    const double shown = 2 * kSize * kSize + 2 * 16 * 16;
    EXPECT_NEAR(_renderer->lastFrame().pixelsFilled, shown, 1);
}

// A scene's cut-out once its transition has opened: a mask over the whole screen that nothing
// is drawn through. It is not written (it would fill the screen's stencil for no pixel); one
// that a later pass draws through still is.
TEST_F(DamageDrawTest, AMaskNothingIsDrawnThroughIsNotWritten) {
    const DrawPass world = FullPass({Quad("green_blue", 0, 0, 1)});
    DrawPass cutOut;
    cutOut.items = {LeftHalfMask()};
    Render(List({world, cutOut}));
    EXPECT_TRUE(Near(PixelAt(-0.25f, 0), kGreen));
    EXPECT_TRUE(Near(PixelAt(0.25f, 0), kBlue));
    EXPECT_NEAR(_renderer->lastFrame().pixelsFilled, 32 * 32, 1);

    DrawPass through;
    through.clearStencil = false;
    through.items = {Quad("", 0, 0, 2, {1, 0, 0, 1}, StencilMode::InsideMask)};
    Render(List({world, cutOut, through}));
    EXPECT_TRUE(Near(PixelAt(-0.25f, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(0.25f, 0), kBlue));
    EXPECT_NEAR(_renderer->lastFrame().pixelsFilled, 32 * 32 + 2 * kSize * kSize, 1);

    // A pass that starts without masks cannot draw through the one before it.
    through.clearStencil = true;
    Render(List({world, cutOut, through}));
    EXPECT_TRUE(Near(PixelAt(-0.25f, 0), kGreen));
    EXPECT_NEAR(_renderer->lastFrame().pixelsFilled, 32 * 32 + kSize * kSize, 1);
}

// Masks of their own (one a hole, each with its own stencil bit): only those that a later quad
// is drawn through are written, as a bunny shows only through its own hole's.
TEST_F(DamageDrawTest, AMaskOfItsOwnThatNoQuadIsDrawnThroughIsNotWritten) {
    DrawItem first = Quad("left_solid", -0.5f, 0, 1, {}, StencilMode::WriteMask);
    DrawItem second = Quad("left_solid", 0.5f, 0, 1, {}, StencilMode::WriteMask);
    DrawItem inFirst = Quad("", -0.5f, 0, 1, {1, 0, 0, 1}, StencilMode::InsideMask);
    first.stencilBits = inFirst.stencilBits = 0x01;
    second.stencilBits = 0x02;
    Render(List({FullPass({first, second, inFirst})}));
    EXPECT_TRUE(Near(PixelAt(-0.9f, 0), kRed)) << "inside the first mask's solid half";
    EXPECT_TRUE(Near(PixelAt(-0.1f, 0), kBlack)) << "outside it";
    EXPECT_NEAR(_renderer->lastFrame().pixelsFilled, 2 * 32 * 32, 1) << "the first mask and the quad in it";
}

// What a frame changed is redrawn where it shows and nowhere else, and the frame is still the
// one drawn whole: a quad off the screen, a quad come between others, the only quad drawn
// through a mask gone (the mask, then read by nothing, is not written).
TEST_F(DamageDrawTest, OnlyWhereAChangeShowsIsRedrawn) {
    const DrawItem under = Quad("green_blue", -0.5f, 0.5f, 0.5f), over = Quad("half_red", 0.5f, -0.5f, 0.5f);
    const DrawItem mask = Quad("left_solid", -0.5f, -0.5f, 0.75f, {}, StencilMode::WriteMask);
    const DrawItem inside = Quad("green_blue", -0.6f, -0.5f, 0.25f, {}, StencilMode::InsideMask);
    struct Case {
        const char* name;
        std::vector<DrawItem> before, after;
        long mostRedrawn;  // pixels
    };
    const long quarter = 16 + 3, eighth = 8 + 3;  // a quad's side in pixels, and the filtered edge
    const Case cases[] = {
        {"a quad above the screen moves",
         {under, Quad("half_red", 0, 2, 0.5f), over},
         {under, Quad("half_red", 0.2f, 2, 0.5f), over},
         0},
        {"a quad comes between two",
         {under, over},
         {under, Quad("green_blue", 0, 0, 0.5f), over},
         quarter * quarter},
        {"the quad drawn through a mask goes",
         {under, mask, inside, over},
         {under, mask, over},
         eighth * eighth},
        {"the quad drawn through a mask comes",
         {under, mask, over},
         {under, mask, inside, over},
         eighth * eighth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawList before = List({FullPass(c.before)}), after = List({FullPass(c.after)});
        const Image whole = DrawnWhole(after);
        std::string error;
        _renderer = GlRenderer::Create(error);
        ASSERT_TRUE(_renderer) << error;
        LoadTestArt(*_renderer);
        _renderer->SetBackBufferAge(1);
        Render(before);
        Render(after);
        EXPECT_EQ(_renderer->lastFrame().presented, c.mostRedrawn > 0);
        EXPECT_LE(_renderer->lastFrame().pixelsRedrawn, c.mostRedrawn);
        EXPECT_TRUE(_frame.pixels == whole.pixels);
    }
}

// A sprite whose index tells its see-through margin is drawn without it: the same pixels, fewer
// of them filled.
TEST_F(DamageDrawTest, ASeeThroughMarginIsLeftOutOfTheQuad) {
    const auto shot = [&](const char* sprite) {
        Render(List({FullPass({Quad("green_blue", 0, 0, 1), Quad(sprite, 0.1f, -0.1f, 1)})}));
        return std::make_pair(_frame, _renderer->lastFrame().pixelsFilled);
    };
    const auto [plain, plainFilled] = shot("red_left");
    _renderer->InvalidateContents();
    const auto [told, toldFilled] = shot("red_left_told");
    EXPECT_TRUE(plain.pixels == told.pixels);
    EXPECT_NEAR(plainFilled - toldFilled, 32 * 32 * 3 / 8.0, 1) << "three of its eight columns left out";
}

}  // namespace
}  // namespace farm
