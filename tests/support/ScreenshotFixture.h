// Test support: the real app on a screen of a chosen size, drawn offscreen with the art beside
// the binary, and looked at as a player would. Points are worked out from the scene (world
// positions through the camera, UI elements through their canvas) and looked at in small
// neighbourhoods against the art's own palette, so the checks hold whatever the exact pixels:
//
//     Open("MiniGame9", 1024, 768);
//     Run(1);
//     Shoot();
//     EXPECT_TRUE(ShowsAtWorld(kSky, {0, 4.6f}));
//     EXPECT_TRUE(OnScreen(hole->position().xy(), {0.9f, 0.6f}));
//
// A framing suite (FramingFixture) is one case per shape of screen in kFramingScreens.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "AssetsDirectory.h"
#include "AtlasPages.h"
#include "GlRenderer.h"
#include "Image.h"
#include "OffscreenGlContext.h"
#include "OrderBubble.h"
#include "SceneParts.h"
#include "UiCanvas.h"

namespace farm::testing {

// The art's fills, by what they are (see the SVGs under assets/art); a game's own are kept with
// its tests, these are the ones many scenes show.
using Palette = std::vector<uint32_t>;
inline const Palette kSky{0xbfe8ff};
inline const Palette kGrass{0x8fd16a, 0x84c761};
inline const Palette kRabbit{0xfff3d6};

// How far a drawn pixel may be from its fill on any channel (filtering, blending, rounding).
constexpr int kTolerance = 24;
// A neighbourhood of (2 * kRadius + 1)^2 pixels, of which this share must match.
constexpr int kRadius = 2;
constexpr double kShare = 0.8;

inline bool Matches(const uint8_t* pixel, const Palette& palette) {
    for (uint32_t colour : palette) {
        const int want[3] = {int(colour >> 16 & 0xff), int(colour >> 8 & 0xff), int(colour & 0xff)};
        bool near = true;
        for (int c = 0; c < 3; ++c) near = near && std::abs(pixel[c] - want[c]) <= kTolerance;
        if (near) return true;
    }
    return false;
}

struct ScreenCase {
    const char* name;
    int width, height;
};
// The shapes every framing suite is shot at: 4:3, 16:9 and 21:9.
inline const ScreenCase kFramingScreens[] = {
    {"Tablet4by3", 1024, 768}, {"Wide16by9", 1280, 720}, {"Phone21by9", 2520, 1080}};
inline std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& info) {
    return info.param.name;
}

class ScreenshotFixture : public AppFixture {
protected:
    // The app on a screen of that size (going on to `scene` after the title's first frame),
    // and an offscreen frame of the same size drawn with the art beside the binary.
    void Open(const std::string& scene, int width = 1280, int height = 720) {
        _screenWidth = width;
        _screenHeight = height;
        StartApp(scene);
        std::string error;
        _context = OffscreenGlContext::Create(width, height, error);
        ASSERT_TRUE(_context) << error;
        _renderer = GlRenderer::Create(error);
        ASSERT_TRUE(_renderer) << error;
        ASSERT_FALSE(session().atlas().empty()) << "the art was not built";
        _pages = std::make_unique<AtlasPages>(AssetsDirectory(), session().atlas());
        _pages->Loader()(*_renderer);
    }

    void Shoot() {
        _context->Bind();
        _renderer->Draw(engine().BuildDrawList());
        _shot = _context->ReadPixels();
        EXPECT_EQ(_renderer->lastFrame().missingSprites, 0) << "every picture of the scene has its art";
        EXPECT_EQ(_renderer->lastFrame().pendingSprites, 0);
    }
    size_t DistinctColours() const {
        std::set<uint32_t> colours;
        for (size_t i = 0; i < _shot.pixels.size(); i += 4)
            colours.insert(_shot.pixels[i] << 16 | _shot.pixels[i + 1] << 8 | _shot.pixels[i + 2]);
        return colours.size();
    }

    // Whether most of the neighbourhood of a screen point (pixels, y down) has colours of the
    // palette; on failure, says what is there instead.
    ::testing::AssertionResult Shows(const Palette& palette, Vec2 screen) {
        const int cx = static_cast<int>(screen.x), cy = static_cast<int>(screen.y);
        if (cx < kRadius || cy < kRadius || cx >= _shot.width - kRadius || cy >= _shot.height - kRadius)
            return ::testing::AssertionFailure() << "(" << cx << ", " << cy << ") is off the screen";
        int matching = 0, all = 0;
        for (int y = cy - kRadius; y <= cy + kRadius; ++y)
            for (int x = cx - kRadius; x <= cx + kRadius; ++x, ++all)
                matching += Matches(_shot.At(x, y), palette);
        if (matching >= kShare * all) return ::testing::AssertionSuccess();
        const uint8_t* p = _shot.At(cx, cy);
        std::ostringstream hex;
        hex << std::hex << (p[0] << 16 | p[1] << 8 | p[2]);
        return ::testing::AssertionFailure() << "(" << cx << ", " << cy << ") shows #" << hex.str() << ", "
                                             << matching << " of " << all << " pixels around it match";
    }
    ::testing::AssertionResult ShowsAtWorld(const Palette& palette, Vec2 world) {
        return Shows(palette, engine().WorldToScreen(world));
    }

    // The order bubble every game shares, around `pictures` pictures: whole on the screen, and
    // its white body showing under the pictures, a little above its bottom edge.
    ::testing::AssertionResult ShowsOrderBubble(const Object& bubble, size_t pictures) {
        const Vec2 at = bubble.position().xy(), half = engine().SpriteSize(OrderBubbleSprite(pictures)) / 2;
        for (Vec2 corner : {at - half, at + half}) {
            const Vec2 p = engine().WorldToScreen(corner);
            if (p.x < 0 || p.y < 0 || p.x > _screenWidth || p.y > _screenHeight)
                return ::testing::AssertionFailure() << bubble.name << " goes off the screen";
        }
        const Vec2 body = kOrderBubbleBodies[std::clamp<size_t>(pictures, 1, kOrderBubbleMostPictures) - 1];
        return ShowsAtWorld(Palette{0xffffff}, at + Vec2{0, kOrderBubbleRise - body.y / 2 + 0.25f});
    }

    // On the screen the app was started on: a point of the screen (pixels, y down) at least
    // `margin` pixels in from every edge.
    bool PixelOnScreen(Vec2 pixel, float margin = 0) const {
        return pixel.x >= margin && pixel.y >= margin && pixel.x <= _screenWidth - margin &&
               pixel.y <= _screenHeight - margin;
    }
    // On the screen: a box of the world, by its centre and half its size, whole (a point, without
    // a size), seen through the camera.
    bool OnScreen(Vec2 world, Vec2 half = {}) {
        return PixelOnScreen(engine().WorldToScreen(world - half)) &&
               PixelOnScreen(engine().WorldToScreen(world + half));
    }

    Object& Find(const std::string& name) {
        Object* o = engine().activeScene().FindObject(name);
        if (!o) o = engine().persistentScene()->FindObject(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // Screen pixels per canvas (and world) unit: the view is the design height tall.
    float PixelsPerUnit() const { return _screenHeight / kDesignHeight; }

    std::unique_ptr<OffscreenGlContext> _context;
    std::unique_ptr<GlRenderer> _renderer;
    std::unique_ptr<AtlasPages> _pages;
    Image _shot;
};

// A scene looked at on every shape of screen in kFramingScreens:
//     INSTANTIATE_TEST_SUITE_P(Screens, WhackFramingTest, ::testing::ValuesIn(kFramingScreens),
//     ScreenCaseName);
class FramingFixture : public ScreenshotFixture, public ::testing::WithParamInterface<ScreenCase> {};

}  // namespace farm::testing
