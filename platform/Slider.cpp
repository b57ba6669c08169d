/*
 * Keeps a clamped value and shows it through the fill object, if there is one.
 */
#include "Slider.h"

#include <algorithm>

#include "Object.h"
#include "UiImage.h"

namespace farm {

void Slider::SetValue(float value) {
    _value = std::clamp(value, minValue, maxValue);
    Object* f = fill.get();
    if (!f) return;
    if (UiImage* bar = f->GetComponent<UiImage>(); bar && bar->barEnds > 0)
        bar->fill = normalizedValue();
    else
        f->localScale.x = normalizedValue();
}

// From 2 to 6, a value of 3 gives 0.25; an empty range gives 0.
float Slider::normalizedValue() const {
    return maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0;
}

}  // namespace farm
