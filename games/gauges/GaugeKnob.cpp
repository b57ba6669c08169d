/*
 * Sets its object on the fill's tip each frame: with left -6 and length 12, a half-full bar gives
 * x = 0.
 */
#include "GaugeKnob.h"

#include "Object.h"

namespace farm {

void GaugeKnob::Update() {
    if (const Slider* bar = slider.get()) object().localPosition.x = left + length * bar->normalizedValue();
}

}  // namespace farm
