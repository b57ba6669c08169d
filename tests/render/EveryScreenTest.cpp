// Every scene of the build list (the ones to come included: the list is read, not written
// here) on every screen shape from 4:3 to 21:9: the background reaches all four edges (no bars
// of the clear colour), the mascot and every button are inside the screen, and everything a
// finger can press in the design view is inside the visible area.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "AssetsDirectory.h"
#include "AtlasPages.h"
#include "Button.h"
#include "Camera.h"
#include "CarryingRabbit.h"
#include "Collider.h"
#include "GlRenderer.h"
#include "HoldButton.h"
#include "Image.h"
#include "OffscreenGlContext.h"
#include "RabbitManager.h"
#include "SceneCatalog.h"
#include "SceneParts.h"
#include "ScreenshotFixture.h"
#include "SpriteRenderer.h"
#include "UiCanvas.h"

namespace farm {
namespace {

struct Screen {
    const char* name;
    int width, height;
};
const Screen kScreens[] = {{"Tablet4by3", 1024, 768},
                           {"Laptop16by10", 1280, 800},
                           {"Wide16by9", 1280, 720},
                           {"Phone19half9", 1560, 720},
                           {"Phone21by9", 1680, 720}};

std::vector<std::string> SceneNames() {
    const SceneList list = MakeSceneCatalog();
    std::vector<std::string> names;
    for (int i = 0; i < list.size(); ++i) names.push_back(list.at(i).name);
    return names;
}

// Drawn for a second and a half: the transition has opened, the scene stands as a child sees it.
constexpr double kLookAt = 1.5;

class EveryScreenTest : public testing::ScreenshotFixture,
                        public ::testing::WithParamInterface<std::tuple<std::string, Screen>> {
protected:
    void SetUp() override {
        const auto& [scene, screen] = GetParam();
        _screenWidth = screen.width;
        _screenHeight = screen.height;
        StartApp(scene);
        Run(kLookAt);
        ASSERT_EQ(sceneName(), scene);
    }

    Image Draw() {
        std::string error;
        auto context = OffscreenGlContext::Create(_screenWidth, _screenHeight, error);
        EXPECT_TRUE(context) << error;
        if (!context) return {};
        auto renderer = GlRenderer::Create(error);
        EXPECT_TRUE(renderer) << error;
        if (!renderer) return {};
        AtlasPages pages(AssetsDirectory(), session().atlas());
        pages.Loader()(*renderer);
        context->Bind();
        renderer->Draw(engine().BuildDrawList());
        return context->ReadPixels();
    }

    // Screen pixels per world unit, as the scene's camera shows them.
    float CameraPixelsPerUnit() {
        return (engine().WorldToScreen({1, 0}) - engine().WorldToScreen({0, 0})).Length();
    }
};

// Bars of the clear colour (opaque black) are what a screen shows where no background is.
TEST_P(EveryScreenTest, TheBackgroundReachesEveryEdge) {
    const Image shot = Draw();
    ASSERT_EQ(shot.width, _screenWidth);
    int black = 0, looked = 0;
    auto look = [&](int x, int y) {
        const uint8_t* p = shot.At(x, y);
        black += p[0] < 8 && p[1] < 8 && p[2] < 8;
        ++looked;
    };
    for (int i = 0; i <= 32; ++i) {
        const int x = (shot.width - 1) * i / 32, y = (shot.height - 1) * i / 32;
        look(x, 1), look(x, shot.height - 2), look(1, y), look(shot.width - 2, y);
    }
    EXPECT_EQ(black, 0) << black << " of " << looked << " points along the edges show no background";
}

TEST_P(EveryScreenTest, TheMascotAndEveryButtonAreOnTheScreen) {
    const float unit = CameraPixelsPerUnit();
    for (const RabbitManager* rabbit : engine().FindAll<RabbitManager>())
        EXPECT_TRUE(PixelOnScreen(engine().WorldToScreen(rabbit->object().position().xy()), 0.5f * unit))
            << "the rabbit " << rabbit->object().name;
    for (const CarryingRabbit* rabbit : engine().FindAll<CarryingRabbit>())
        EXPECT_TRUE(PixelOnScreen(engine().WorldToScreen(rabbit->object().position().xy()), 0.5f * unit))
            << "the rabbit " << rabbit->object().name;
    std::vector<const Object*> buttons;
    for (const Button* b : engine().FindAll<Button>()) buttons.push_back(&b->object());
    for (const HoldButton* b : engine().FindAll<HoldButton>()) buttons.push_back(&b->object());
    for (const Object* button : buttons) {
        const std::optional<Vec2> at = UiCanvas::ScreenPointOf(*button);
        ASSERT_TRUE(at) << button->name;
        EXPECT_TRUE(PixelOnScreen(*at, 0.4f * unit))
            << "the button " << button->name << " at " << at->x << ", " << at->y;
    }
}

// What a finger presses is a collider that is not a trigger, on a thing with a picture. Those in
// the design view around the camera must all be in sight (things kept further off, a field the
// camera moves on to later, are not on this screen by design).
TEST_P(EveryScreenTest, EverythingTouchableInTheDesignViewIsInSight) {
    const Vec2 centre = engine().mainCamera()->object().position().xy();
    const float margin = 0.3f * CameraPixelsPerUnit();
    for (const Collider* c : engine().FindAll<Collider>()) {
        const Object& o = c->object();
        if (c->isTrigger || !c->enabled || !o.GetComponentInChildren<SpriteRenderer>()) continue;
        const Vec2 at = o.position().xy() + c->offset;
        if (std::abs(at.x - centre.x) > kDesignWidth / 2 || std::abs(at.y - centre.y) > kDesignHeight / 2)
            continue;
        EXPECT_TRUE(PixelOnScreen(engine().WorldToScreen(at), margin))
            << o.name << " at " << at.x << ", " << at.y;
    }
    // And the design view itself: its corners are on every screen.
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
        const Vec2 world = centre + Vec2{corner.x * kDesignWidth / 2, corner.y * kDesignHeight / 2};
        EXPECT_TRUE(PixelOnScreen(engine().WorldToScreen(world), -1))
            << "design corner " << corner.x << ", " << corner.y;
    }
}

INSTANTIATE_TEST_SUITE_P(BuildList, EveryScreenTest,
                         ::testing::Combine(::testing::ValuesIn(SceneNames()), ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace farm
