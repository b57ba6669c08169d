// Screen framing: the design extent stays fully visible along the constrained axis on every
// aspect ratio, also after the screen changes shape, and the nine anchors sit on the visible
// area's edges.
#include <gtest/gtest.h>

#include "CameraHandler.h"
#include "TestEngine.h"

namespace farm {
namespace {

struct Framing {
    int width, height;
    Constraint constraint;
    float unitsSize;
    float expectedSize, expectedWidth, expectedHeight;
};

class CameraHandlerTest : public ::testing::TestWithParam<Framing> {};

TEST_P(CameraHandlerTest, FitsTheDesignExtent) {
    const Framing f = GetParam();
    Handle<CameraHandler> handler;
    SceneList list;
    list.Add("A", [&](Scene& s) {
        Object& cam = s.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.localPosition = {1, 2, -10};
        cam.AddComponent<Camera>();
        CameraHandler& h = cam.AddComponent<CameraHandler>();
        h.constraint = f.constraint;
        h.UnitsSize = f.unitsSize;
        handler = &h;
    });
    EngineConfig config;
    config.screenWidth = f.width, config.screenHeight = f.height;
    Engine engine(std::move(list), config);
    engine.Start();

    ASSERT_TRUE(handler);
    EXPECT_EQ(CameraHandler::Instance.get(), handler.get());
    EXPECT_NEAR(handler->camera->orthographicSize, f.expectedSize, 1e-4f);
    EXPECT_NEAR(handler->Width(), f.expectedWidth, 1e-4f);
    EXPECT_NEAR(handler->Height(), f.expectedHeight, 1e-4f);
    const float w = handler->Width(), h = handler->Height();
    EXPECT_EQ(handler->MiddleCenter(), (Vec3{1, 2, 0}));
    EXPECT_NEAR(handler->BottomLeft().x, 1 - w / 2, 1e-4f);
    EXPECT_NEAR(handler->BottomLeft().y, 2 - h / 2, 1e-4f);
    EXPECT_NEAR(handler->TopRight().x, 1 + w / 2, 1e-4f);
    EXPECT_NEAR(handler->TopCenter().y, 2 + h / 2, 1e-4f);
    EXPECT_EQ(handler->MiddleRight().z, 0);

    // The screen turned: the framing follows at once, before any frame, anchors and all.
    engine.SetScreenSize(f.height, f.width);
    const float turned = static_cast<float>(f.height) / static_cast<float>(f.width);
    const bool landscape = f.constraint == Constraint::Landscape;
    const float turnedWidth = landscape ? f.unitsSize : f.unitsSize * turned;
    const float turnedHeight = landscape ? f.unitsSize / turned : f.unitsSize;
    EXPECT_NEAR(handler->Width(), turnedWidth, 1e-3f);
    EXPECT_NEAR(handler->Height(), turnedHeight, 1e-3f);
    EXPECT_NEAR(handler->camera->orthographicSize, turnedHeight / 2, 1e-3f);
    EXPECT_NEAR(handler->TopRight().x, 1 + turnedWidth / 2, 1e-3f);
    EXPECT_NEAR(handler->BottomLeft().y, 2 - turnedHeight / 2, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    AspectRatios, CameraHandlerTest,
    ::testing::Values(
        // The defaults: one unit tall on every screen, as wide as the aspect ratio.
        Framing{1600, 1200, Constraint::Portrait, 1, 0.5f, 4.0f / 3, 1},
        Framing{1920, 1080, Constraint::Portrait, 1, 0.5f, 16.0f / 9, 1},
        Framing{2520, 1080, Constraint::Portrait, 1, 0.5f, 21.0f / 9, 1},
        // A landscape design 20 units wide on a 2:1 screen: size 5, 10 tall, 20 wide.
        Framing{2000, 1000, Constraint::Landscape, 20, 5, 20, 10},
        Framing{1600, 1200, Constraint::Landscape, 19.2f, 7.2f, 19.2f, 14.4f},
        Framing{2520, 1080, Constraint::Landscape, 19.2f, 19.2f * 1080 / 2520 / 2, 19.2f, 19.2f * 1080 / 2520}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
               (info.param.constraint == Constraint::Landscape ? "Landscape" : "Portrait");
    });

}  // namespace
}  // namespace farm
