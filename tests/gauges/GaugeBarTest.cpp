// A gauge's fill is drawn in pieces (its ends, its middle in short lengths) so that a moving
// fill redraws only its end: drawn full it is the whole picture, pixel for pixel, and drawn
// shorter its right end keeps the picture's own round shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "ScreenshotFixture.h"
#include "Slider.h"
#include "UiImage.h"

namespace farm {
namespace {

using testing::ScreenshotFixture;

class GaugeBarTest : public ScreenshotFixture {
protected:
    void SetUp() override {
        Open("MiniGame3-2", 1280, 720);
        Run(1.5);
        // The fill alone: the knob and the band over it are left out of the pictures.
        for (const char* over : {"Knob", "Band"}) Find(over).GetComponent<UiImage>()->color.a = 0;
        _fill = Find("Fill").GetComponent<UiImage>();
        ASSERT_NE(_fill, nullptr);
        _bar = *UiCanvas::ScreenPointOf(Find("FruitGauge"));
    }
    Image ShotAt(float value) {
        Find("FruitGauge").GetComponent<Slider>()->SetValue(value);
        Shoot();
        return _shot;
    }
    // The largest difference on any channel between a's pixels and b's `shift` pixels to the
    // right, from `x0` to `x1` (screen pixels) over the rows from `above` to `below` units
    // from the bar's middle (the whole fill by default).
    int Differs(const Image& a, const Image& b, int x0, int x1, int shift = 0, float above = 0.6f,
                float below = 0.6f) const {
        const float unit = PixelsPerUnit();
        int most = 0;
        for (int y = static_cast<int>(_bar.y - above * unit); y <= static_cast<int>(_bar.y + below * unit);
             ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c)
                    most = std::max(most, std::abs(a.At(x, y)[c] - b.At(x + shift, y)[c]));
        return most;
    }
    UiImage* _fill = nullptr;
    Vec2 _bar;
};

TEST_F(GaugeBarTest, FullTheFillIsTheWholePicture) {
    const Image pieces = ShotAt(1);
    _fill->barEnds = 0;  // the picture as one stretched quad
    const Image whole = ShotAt(1);
    EXPECT_LE(Differs(pieces, whole, 0, _screenWidth), 2);
}

TEST_F(GaugeBarTest, ShorterItsRightEndKeepsItsShape) {
    const float unit = PixelsPerUnit();
    const int half = static_cast<int>(6 * unit);  // half the fill's length, a whole number of pixels here
    ASSERT_EQ(static_cast<float>(half), 6 * unit);
    const Image full = ShotAt(1), halfway = ShotAt(0.5f);
    const int end = static_cast<int>(_bar.x) + half;  // the full fill's right end
    // The last unit of the fill, its shine ending in it, moved along by half the bar (short of
    // the very end, where the groove or the frame shows through the round corners).
    const int x0 = end - half - static_cast<int>(unit), x1 = end - half - static_cast<int>(0.15f * unit);
    EXPECT_LE(Differs(halfway, full, x0, x1, half, 0.3f, 0.1f), 2);
    // Stretched, a fill half as long has ends half as wide.
    _fill->barEnds = 0;
    const Image stretched = ShotAt(0.5f);
    EXPECT_GT(Differs(stretched, full, x0, x1, half, 0.3f, 0.1f), 40)
        << "the stretched picture's end is squeezed";
}

}  // namespace
}  // namespace farm
