// The menu's game buttons stand among its trees and its rabbit: on every shape of screen each
// button is at the same place of the farm, and as large in it, as on a 16:9 one, so that a 4:3
// screen (where the canvas's units are a third larger than the world's) does not grow them over
// the rabbit's ears, the trees and the sun.
#include <map>
#include <string>

#include "AppFixture.h"
#include "UiCanvas.h"

namespace farm {
namespace {

struct Screen {
    int width, height;
};

class MenuLayoutTest : public testing::AppFixture {
protected:
    // Each game button's centre and its right edge's middle, in world units.
    void ButtonsInTheWorld(Screen screen, std::map<std::string, std::pair<Vec2, Vec2>>& buttons) {
        _screenWidth = screen.width, _screenHeight = screen.height;
        StartApp("Menu");
        Run(1);
        buttons.clear();
        for (const auto& o : engine().activeScene().objects()) {
            if (o->name.rfind("Play ", 0) != 0 || !o->activeInHierarchy()) continue;
            const Vec2 centre = *UiCanvas::ScreenPointOf(*o);
            // Half the button's width (its picture is one canvas unit either side of its middle),
            // through the scales of the groups above it, up to its canvas.
            float half = 1;
            const UiCanvas* canvas = nullptr;
            for (const Object* p = o.get(); p && !canvas; p = p->parent()) {
                canvas = p->GetComponent<UiCanvas>();
                if (!canvas) half *= p->localScale.x;
            }
            ASSERT_NE(canvas, nullptr);
            const Vec2 edge = canvas->CanvasToScreen(canvas->ScreenToCanvas(centre) + Vec2{half, 0});
            buttons[o->name] = {engine().ScreenToWorld(centre), engine().ScreenToWorld(edge)};
        }
    }
};

TEST_F(MenuLayoutTest, EveryButtonKeepsItsPlaceAndSizeInTheFarmOnEveryScreen) {
    std::map<std::string, std::pair<Vec2, Vec2>> wide, other;
    ButtonsInTheWorld({1280, 720}, wide);
    ASSERT_GE(wide.size(), 10u);
    for (const Screen screen : {Screen{1024, 768}, Screen{2048, 1536}, Screen{1680, 720}, Screen{720, 480}}) {
        ButtonsInTheWorld(screen, other);
        ASSERT_EQ(other.size(), wide.size());
        for (const auto& [name, at] : wide) {
            SCOPED_TRACE(name + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
            const auto& [centre, edge] = other.at(name);
            EXPECT_NEAR(centre.x, at.first.x, 0.05f);
            EXPECT_NEAR(centre.y, at.first.y, 0.05f);
            EXPECT_NEAR((edge - centre).Length(), (at.second - at.first).Length(), 0.05f) << "its size";
        }
    }
}

}  // namespace
}  // namespace farm
