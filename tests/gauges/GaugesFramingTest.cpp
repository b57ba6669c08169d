// The two timing gauges on every shape of screen from 4:3 to 21:9: each gauge's whole bar, filled
// as far as its value, and what stands beside it, on screen and in their own colours.
#include <gtest/gtest.h>

#include "ScreenshotFixture.h"
#include "Slider.h"

namespace farm {
namespace {

using testing::FramingFixture;
using testing::kFramingScreens;
using testing::Palette;
using testing::ScreenCase;
using testing::ScreenCaseName;

const Palette kTomato{0xe8463a};
const Palette kWood{0xd99a5b}, kGaugeFill{0xff8a3d}, kGrassFill{0x6cc04a}, kGroove{0xfff3d6};
const Palette kBandOverGroove{0xcce4a5}, kCowWhite{0xffffff};

class GaugesFramingTest : public FramingFixture {
protected:
    // A gauge bar: on screen end to end, its fill filled to `value`, the groove empty beyond
    // (looked at clear of the knob, which stands where the value was in the last frame).
    void CheckGauge(const std::string& name, const Palette& fill, float value) {
        const Vec2 bar = *UiCanvas::ScreenPointOf(Find(name));
        const float unit = PixelsPerUnit();
        const auto along = [&](float v) { return bar + Vec2{(-6 + 12 * v) * unit, 0}; };
        EXPECT_GE(bar.x - 6.3f * unit, 0) << name;
        EXPECT_LE(bar.x + 6.3f * unit, _screenWidth) << name;
        EXPECT_TRUE(Shows(kWood, bar + Vec2{-6.15f * unit, 0})) << name << ": the frame's left end";
        EXPECT_TRUE(Shows(kWood, bar + Vec2{6.15f * unit, 0})) << name << ": the frame's right end";
        EXPECT_TRUE(Shows(fill, along(value * 0.75f) + Vec2{0, 0.2f * unit})) << name << ": filled";
        EXPECT_TRUE(Shows(kGroove, along(0.9f) + Vec2{0, 0.2f * unit})) << name << ": empty beyond";
    }
};

TEST_P(GaugesFramingTest, TheFruitGaugeShowsItsWholeBarAndTheBandOverIt) {
    const ScreenCase c = GetParam();
    Open("MiniGame3-2", c.width, c.height);
    Run(1.5);
    Find("FruitGauge").GetComponent<Slider>()->SetValue(0.2f);
    Shoot();
    CheckGauge("FruitGauge", kGaugeFill, 0.2f);
    const Vec2 band = *UiCanvas::ScreenPointOf(Find("Band"));
    EXPECT_TRUE(Shows(kBandOverGroove, band + Vec2{0, 0.2f * PixelsPerUnit()}))
        << "the band, see-through over the groove";
    EXPECT_TRUE(ShowsAtWorld(kTomato, Find("Friend").position().xy()));
}

TEST_P(GaugesFramingTest, TheCowGaugeShowsItsWholeBarAndTheCow) {
    const ScreenCase c = GetParam();
    Open("MiniGame7-2", c.width, c.height);
    Run(1.5);
    Find("CowGauge").GetComponent<Slider>()->SetValue(0.3f);
    Shoot();
    CheckGauge("CowGauge", kGrassFill, 0.3f);
    EXPECT_NE(engine().activeScene().FindObject("Band"), nullptr) << "the band: the right moment for a moo";
    const Vec2 cow = Find("Cow").Find("Body")->position().xy();
    EXPECT_TRUE(OnScreen(cow, {2.3f, 2.0f}));
    EXPECT_TRUE(ShowsAtWorld(kCowWhite, cow + Vec2{0, -0.9f})) << "its white belly";
}

INSTANTIATE_TEST_SUITE_P(Screens, GaugesFramingTest, ::testing::ValuesIn(kFramingScreens), ScreenCaseName);

}  // namespace
}  // namespace farm
