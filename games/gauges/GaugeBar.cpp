#include "GaugeBar.h"

#include "FruitGaugeManager.h"
#include "GaugeKnob.h"
#include "GaugesNames.h"
#include "UiCanvas.h"
#include "UiImage.h"

namespace farm {

namespace {
constexpr Vec2 kTrackSize{12.6f, 1.5f};
constexpr float kFillLength = 12, kFillHeight = 0.9f, kFillLeft = -kFillLength / 2;
constexpr Vec2 kBarAt{0, -3.3f};  // canvas units from the screen's centre
// The fill's rounded ends and the ends of its shine: 50 of the picture's 1200 pixels each side,
// the middle between them the same all along.
constexpr float kFillEnds = 50.0f / 1200;

UiImage& Image(Scene& scene, Object& parent, const std::string& name, const std::string& sprite, Vec2 size,
               float x) {
    Object& o = scene.CreateObject(name, &parent);
    o.localPosition = {x, 0, 0};
    UiImage& image = o.AddComponent<UiImage>(sprite, size);
    image.raycastTarget = false;  // the whole screen is the gauge's button
    return image;
}
}  // namespace

Slider& BuildGaugeBar(Scene& scene, Object& canvas, const GaugeLook& look) {
    Object& bar = scene.CreateObject(look.name, &canvas);
    bar.localPosition = kBarAt;
    bar.AddComponent<UiImage>("mg3_gauge_track", kTrackSize).raycastTarget = false;
    Slider& slider = bar.AddComponent<Slider>();

    UiImage& fill = Image(scene, bar, gauges::kFillObject, look.fill, {kFillLength, kFillHeight}, kFillLeft);
    fill.pivot = {0, 0.5f};
    fill.barEnds = kFillEnds;
    slider.fill = &fill.object();
    if (look.band) {
        const float low = FruitGaugeManager::kBandLow, high = FruitGaugeManager::kBandHigh;
        Image(scene, bar, gauges::kBandObject, "mg3_gauge_band",
              {(high - low) * kFillLength, kTrackSize.y + 0.5f}, kFillLeft + (low + high) / 2 * kFillLength);
    }
    auto& knob = Image(scene, bar, gauges::kKnobObject, "mg3_gauge_knob", {1.0f, 2.0f}, kFillLeft)
                     .object()
                     .AddComponent<GaugeKnob>();
    knob.slider = &slider;
    knob.left = kFillLeft;
    knob.length = kFillLength;
    slider.SetValue(0);
    return slider;
}

}  // namespace farm
