/*
 * Clamps a value to its range and writes its fraction to the fill's x scale; an empty range gives
 * 0.
 */
#include "Slider.h"

#include <algorithm>

namespace farm {

void Slider::SetValue(float value) {
    _value = std::clamp(value, minValue, maxValue);
    if (Object* f = fill.get()) f->localScale.x = normalizedValue();
}

float Slider::normalizedValue() const {
    return maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0;
}

}  // namespace farm
