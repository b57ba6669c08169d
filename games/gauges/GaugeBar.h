// The look the two timing gauges share: a wooden bar across the lower screen whose fill grows
// to the right, with a knob riding the fill's tip, and the band where a tap
// is right, drawn over the fill so that it stays visible.
#pragma once

#include <string>

#include "Scene.h"
#include "Slider.h"

namespace farm {

struct GaugeLook {
    std::string name;
    std::string fill;   // the fill's picture
    bool band = false;  // show the band from FruitGaugeManager::kBandLow to kBandHigh
};

// The gauge bar under `canvas`, low on the screen; its object carries the Slider (the gauge
// components go on the same object).
Slider& BuildGaugeBar(Scene& scene, Object& canvas, const GaugeLook& look);

}  // namespace farm
