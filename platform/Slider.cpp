#include "Slider.h"

#include <algorithm>

namespace farm {

void Slider::SetValue(float value) {
    value_ = std::clamp(value, minValue, maxValue);
    if (Object* f = fill.get()) f->localScale.x = normalizedValue();
}

float Slider::normalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

}  // namespace farm
