// A game left alone on a 60 Hz display, drawn by the real renderer with the real art: at rest
// the display draws at most Engine::kRestFramesPerSecond pictures a second, while the game plays
// every state and sound at the same times as a twin drawn every tick; a sound, or a touch, at
// rest is drawn in the very frame it comes; and however many frames were held, the picture a
// drawn frame leaves is the one the whole scene drawn afresh gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

std::vector<std::string> Lines(const EventLog& log) {
    std::vector<std::string> lines;
    for (const LoggedEvent& e : log.Recent()) lines.push_back(EventLog::Format(e));
    return lines;
}

class RestFrameRateTest : public AppFixture, public ::testing::WithParamInterface<const char*> {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;
    static constexpr int kTicksAtRest = 6 * 60;

    void SetUp() override {
        _screenWidth = kWidth, _screenHeight = kHeight;
        std::string error;
        _context = OffscreenGlContext::Create(kWidth, kHeight, error);
        ASSERT_TRUE(_context) << error;
        _renderer = GlRenderer::Create(error);
        ASSERT_TRUE(_renderer) << error;
    }

    // The scene opened and drawn by the display (or, `everyTick`, drawn every tick as the
    // tests' frames are), up to the rest and some way into it.
    void Open(bool everyTick) {
        StartApp(GetParam());
        ASSERT_FALSE(session().atlas().empty()) << "the art was not built";
        _pages = std::make_unique<AtlasPages>(AssetsDirectory(), session().atlas());
        _pages->Loader()(*_renderer);
        _renderer->SetBackBufferAge(1);
        _renderer->InvalidateContents();
        _context->Bind();
        engine().SetRenderer(_renderer.get());
        _everyTick = everyTick;
        while (!engine().rest().atRest()) Display();
    }
    // One frame of a 60 Hz display; true when it drew a picture that changed.
    bool Display() {
        if (_everyTick) {
            engine().Frame(Engine::kTickSeconds);
            return _renderer->lastFrame().presented;
        }
        engine().DisplayFrame(Engine::kTickSeconds);
        return engine().frameDrawn() && _renderer->lastFrame().presented;
    }

    std::unique_ptr<OffscreenGlContext> _context;
    std::unique_ptr<GlRenderer> _renderer;
    std::unique_ptr<AtlasPages> _pages;
    bool _everyTick = false;
};

TEST_P(RestFrameRateTest, AtRestAFewPicturesASecondAndTheGameTheSame) {
    Open(true);
    for (int t = 0; t < kTicksAtRest; ++t) Display();
    const std::vector<std::string> drawnEveryTick = Lines(engine().events());

    Open(false);
    int presented = 0, drawn = 0;
    for (int t = 0; t < kTicksAtRest; ++t) {
        const size_t mark = engine().events().Mark();
        presented += Display();
        drawn += engine().frameDrawn();
        if (!engine().events().Since(mark, "sfx").empty()) {
            EXPECT_TRUE(engine().frameDrawn())
                << "tick " << t << ": a sound at rest is seen with its picture";
        }
    }
    const double seconds = kTicksAtRest * Engine::kTickSeconds;
    EXPECT_LE(drawn, seconds * Engine::kRestFramesPerSecond + 8) << "pictures drawn at rest";
    EXPECT_LE(presented, seconds * Engine::kRestFramesPerSecond + 8);
    EXPECT_GT(presented, 0) << "what still moves at rest is still shown";
    EXPECT_EQ(Lines(engine().events()), drawnEveryTick) << "every state and sound as when drawn every tick";
}

TEST_P(RestFrameRateTest, ATouchAtRestIsDrawnInTheVeryNextFrame) {
    Open(false);
    // Just after a picture: the frames that follow would be held.
    while (!engine().frameDrawn()) Display();
    Display();
    ASSERT_FALSE(engine().frameDrawn());
    _finger.DownOnScreen(engine(), {2, 2});  // the corner, where nothing is pressed
    Display();
    EXPECT_TRUE(engine().frameDrawn()) << "the touch's frame is drawn";
    EXPECT_FALSE(engine().rest().atRest());
    _finger.Up(engine());
    for (int t = 0; t < 30; ++t) {
        Display();
        ASSERT_TRUE(engine().frameDrawn()) << "woken, every frame is drawn again (" << t << ")";
    }
}

TEST_P(RestFrameRateTest, AFrameDrawnAfterHeldOnesShowsAllThatChanged) {
    Open(false);
    for (int t = 0; t < 3 * 60; ++t) Display();
    while (!engine().frameDrawn()) Display();
    const Image drawn = _context->ReadPixels();
    _renderer->InvalidateContents();
    _renderer->Draw(engine().BuildDrawList());
    const Image whole = _context->ReadPixels();
    ASSERT_EQ(drawn.pixels.size(), whole.pixels.size());
    size_t differ = 0;
    for (size_t i = 0; i < drawn.pixels.size(); ++i) differ += drawn.pixels[i] != whole.pixels[i];
    EXPECT_EQ(differ, 0u) << "the damage of the frames held was drawn with the next";
}

INSTANTIATE_TEST_SUITE_P(LeftAlone, RestFrameRateTest,
                         ::testing::Values("MiniGame2",      // a travelling glove
                                           "MiniGame10",     // a tapping glove
                                           "CatchTheFruit",  // a sweeping glove, falling fruit
                                           "MiniGame3-2",    // a gauge that never stops
                                           "MiniGame9"),     // bunnies that pop up, with a sound
                         [](const auto& info) { return SceneTestName(info.param); });

}  // namespace
}  // namespace farm
