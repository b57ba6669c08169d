#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "Camera.h"
#include "Engine.h"
#include "GlLimits.h"
#include "OffscreenGlContext.h"
#include "RenderFixture.h"
#include "Screenshot.h"
#include "SpriteRenderer.h"
#include "TempPath.h"

namespace farm {
namespace {

constexpr Color kSky = Color::Hex(0x336699);

// A camera two units tall over a sky, a rabbit at the origin facing left, and beside it a
// ground that only shows outside a hole's mask. The test atlas has no art for the last two,
// so they are drawn as placeholders in their tints.
void BuildScene(Scene& scene) {
    Object& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    Camera& cam = camera.AddComponent<Camera>();
    cam.orthographicSize = 1;
    cam.backgroundColor = kSky;

    Object& rabbit = scene.CreateObject("Rabbit");
    rabbit.localRotation = Quat::Euler(0, 180, 0);
    rabbit.AddComponent<SpriteRenderer>("green_blue").size = {1, 1};

    Object& hole = scene.CreateObject("Hole");
    hole.localPosition = {1.25f, 0, 0};
    hole.AddComponent<SpriteMask>("hole").size = {0.5f, 0.5f};
    Object& ground = scene.CreateObject("Ground");
    ground.localPosition = {1.25f, 0, 0};
    auto& groundArt = ground.AddComponent<SpriteRenderer>("ground", 1);
    groundArt.size = {1, 1};
    groundArt.color = {1, 0, 0, 1};
    groundArt.maskInteraction = MaskInteraction::VisibleOutsideMask;
}

TEST(ScreenshotTest, EngineFrameIsSavedAsThePlayerWouldSeeIt) {
    SceneList scenes;
    scenes.Add("Title", BuildScene);
    EngineConfig config;
    config.screenWidth = 320, config.screenHeight = 180;
    Engine engine(std::move(scenes), config);
    engine.Start(0);
    engine.Frame(1.0 / 60);

    const std::string path = testing::TempPath("farm_screenshot_test", ".png").string();
    std::string error;
    const ArtLoader art = [](GlRenderer& renderer) { RenderFixture::LoadTestArt(renderer); };
    ASSERT_TRUE(RenderScreenshot(engine, 320, 180, path, art, error)) << error;
    const Image shot = Image::Load(path, error);
    std::filesystem::remove(path);
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 180);

    auto at = [&](int x, int y) {
        const uint8_t* p = shot.At(x, y);
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    // 90 pixels a unit; the origin at (160, 90), y down in the picture.
    EXPECT_TRUE(Near(at(5, 5), {0x33, 0x66, 0x99, 255}));
    EXPECT_TRUE(Near(at(160 - 20, 90), kBlue)) << "facing left: its right half on the left";
    EXPECT_TRUE(Near(at(160 + 20, 90), kGreen));
    EXPECT_TRUE(Near(at(160 + 112, 90), {0x33, 0x66, 0x99, 255})) << "the hole shows the sky";
    EXPECT_TRUE(Near(at(160 + 112, 90 + 36), kRed));
}

// A picture wider or taller than the driver draws is refused by its size, before its
// framebuffer takes any memory, saying what the driver can draw.
TEST(ScreenshotTest, APictureLargerThanTheDriverDrawsIsRefusedSayingItsLimit) {
    std::string error;
    GlDrawLimit most;
    {
        auto probe = OffscreenGlContext::Create(8, 8, error);
        ASSERT_TRUE(probe) << error;
        most = LargestDrawable();
    }
    ASSERT_GT(most.width, 0);
    for (const auto& [w, h] : {std::pair{most.width + 1, 8}, std::pair{8, most.height + 1}}) {
        error.clear();
        EXPECT_EQ(OffscreenGlContext::Create(w, h, error), nullptr) << w << "x" << h;
        EXPECT_EQ(error, std::to_string(w) + "x" + std::to_string(h) +
                             " is larger than the OpenGL driver draws (" + std::to_string(most.width) + "x" +
                             std::to_string(most.height) + " at most)");
    }
    auto fits = OffscreenGlContext::Create(most.width, 1, error);
    EXPECT_TRUE(fits) << error;
}

}  // namespace
}  // namespace farm
