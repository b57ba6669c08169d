// A scene left alone, drawn by the real renderer with the real art: once it has come to rest,
// the frames redraw only what still moves on its own (the hint glove, a sleeping rabbit's
// slow breath), never the idle loops around it, and a scene with nothing to show presents
// nothing at all. The first touch brings the idle loops back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "AssetsDirectory.h"
#include "AtlasPages.h"
#include "GlRenderer.h"
#include "OffscreenGlContext.h"
#include "RestWatch.h"
#include "SceneTestName.h"

namespace farm {
namespace {

using testing::AppFixture;

struct RestCase {
    const char* scene;
    std::set<std::string> moving;  // the sprites that may still redraw at rest
    double share = 0.03;           // of the screen, redrawn per frame at most
};

void PrintTo(const RestCase& c, std::ostream* os) {
    *os << c.scene;
}

// A quad's screen box in pixels, y up, as the renderer's damage counts them.
PixelRect BoxOf(const DrawPass& pass, const DrawItem& item, int width, int height) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const Affine2& t = item.transform;
    for (float u : {-0.5f, 0.5f})
        for (float v : {-0.5f, 0.5f}) {
            const float x = t.a * u + t.c * v + t.tx, y = t.b * u + t.d * v + t.ty;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    auto px = [&](float x) { return (x - pass.left) / (pass.right - pass.left) * static_cast<float>(width); };
    auto py = [&](float y) {
        return (y - pass.bottom) / (pass.top - pass.bottom) * static_cast<float>(height);
    };
    const int left = static_cast<int>(px(x0)) - 3, bottom = static_cast<int>(py(y0)) - 3;
    return {left, bottom, static_cast<int>(px(x1)) + 3 - left, static_cast<int>(py(y1)) + 3 - bottom};
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.width, b.x + b.width) - x0,
            std::max(a.y + a.height, b.y + b.height) - y0};
}

class RestDamageTest : public AppFixture, public ::testing::WithParamInterface<RestCase> {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    void SetUp() override {
        _screenWidth = kWidth, _screenHeight = kHeight;
        const std::string scene = GetParam().scene;
        StartApp(scene == "Title" ? "" : scene);
        std::string error;
        _context = OffscreenGlContext::Create(kWidth, kHeight, error);
        ASSERT_TRUE(_context) << error;
        _renderer = GlRenderer::Create(error);
        ASSERT_TRUE(_renderer) << error;
        ASSERT_FALSE(session().atlas().empty()) << "the art was not built";
        _pages = std::make_unique<AtlasPages>(AssetsDirectory(), session().atlas());
        _pages->Loader()(*_renderer);
        _renderer->SetBackBufferAge(1);
    }

    // One tick and its drawing; returns the boxes of the quads that may move.
    std::vector<PixelRect> FrameAndDraw() {
        Frame();
        const DrawList list = engine().BuildDrawList();
        _context->Bind();
        _renderer->Draw(list);
        std::vector<PixelRect> boxes;
        for (const DrawPass& pass : list.passes)
            for (const DrawItem& item : pass.items)
                if (GetParam().moving.count(item.sprite)) boxes.push_back(BoxOf(pass, item, kWidth, kHeight));
        return boxes;
    }

    std::unique_ptr<OffscreenGlContext> _context;
    std::unique_ptr<GlRenderer> _renderer;
    std::unique_ptr<AtlasPages> _pages;
};

TEST_P(RestDamageTest, AtRestOnlyWhatStillMovesIsRedrawn) {
    // The rest begins after the quiet time; the idle loops then end the cycle they are in.
    Run(RestWatch::kQuietSeconds + 3.5);
    std::vector<PixelRect> before = FrameAndDraw();
    int presented = 0;
    long redrawn = 0;
    const int frames = 2 * kFps;
    for (int f = 0; f < frames; ++f) {
        const std::vector<PixelRect> now = FrameAndDraw();
        std::vector<PixelRect> allowed = before;
        allowed.insert(allowed.end(), now.begin(), now.end());
        before = now;
        if (!_renderer->lastFrame().presented) continue;
        ++presented;
        ASSERT_FALSE(_renderer->lastRegion().full) << "frame " << f << " of a scene at rest was drawn whole";
        for (const PixelRect& rect : _renderer->lastRegion().rects) {
            redrawn += rect.area();
            // A damaged rectangle is the union of the boxes of moving quads it touches.
            PixelRect cover{};
            bool any = false;
            for (const PixelRect& box : allowed)
                if (Overlap(box, rect)) {
                    cover = any ? Union(cover, box) : box;
                    any = true;
                }
            ASSERT_TRUE(any && Inside(rect, cover))
                << "frame " << f << " redrew " << rect.width << "x" << rect.height << " at (" << rect.x
                << ", " << rect.y << "), which is not only the glove's or a sleeper's";
        }
    }
    if (GetParam().moving.empty()) {
        EXPECT_EQ(presented, 0) << "nothing moves, nothing is shown anew";
    }
    EXPECT_LT(static_cast<double>(redrawn) / frames, GetParam().share * kWidth * kHeight)
        << "a frame at rest redraws a few percent of the screen at most";
}

TEST_P(RestDamageTest, TheFirstTouchBringsTheIdleLoopsBack) {
    Run(RestWatch::kQuietSeconds + 3.5);
    FrameAndDraw();
    long atRest = 0, awake = 0;
    for (int f = 0; f < kFps; ++f) {
        FrameAndDraw();
        if (_renderer->lastFrame().presented) atRest += _renderer->lastFrame().pixelsRedrawn;
    }
    _finger.DownOnScreen(engine(), {2, 2});  // the corner, where nothing is pressed
    Frame();
    _finger.Up(engine());
    for (int f = 0; f < kFps; ++f) {
        FrameAndDraw();
        if (_renderer->lastFrame().presented) awake += _renderer->lastFrame().pixelsRedrawn;
    }
    EXPECT_GT(awake, atRest) << "woken, the idle loops redraw again";
}

INSTANTIATE_TEST_SUITE_P(
    LeftAlone, RestDamageTest,
    ::testing::Values(RestCase{"Title", {}}, RestCase{"Menu", {}}, RestCase{"MiniGame8", {"hint_hand"}},
                      RestCase{"MiniGame10", {"hint_hand"}},
                      // The gauge is the game: its bar moves on, and only its moving end
                      // and the knob on it are redrawn.
                      RestCase{"MiniGame7-2", {"mg3_gauge_grass", "mg3_gauge_knob"}, 0.015},
                      RestCase{"MiniGame3-2", {"mg3_gauge_fill", "mg3_gauge_knob"}, 0.015},
                      // The bunnies are the game: they go on popping up and ducking, and the
                      // holes around them are not redrawn with them.
                      RestCase{"MiniGame9", {"bunny_pink", "bunny_brown", "bunny_white", "hint_hand"}},
                      RestCase{"MatchShape", {"hint_hand", "rabbit_asleep", "sleep_dream"}}),
    [](const auto& info) { return SceneTestName(info.param.scene); });

}  // namespace
}  // namespace farm
