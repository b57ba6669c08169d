// Slider: a progress bar. Its fill image is stretched from the left by the normalised value;
// give the fill a pivot of (0, 0.5) so it grows to the right. A fill image that is a bar (its
// barEnds set, see UiImage) is filled to the value instead, its ends kept round.
#pragma once

#include "Component.h"

namespace farm {

class Slider : public ComponentOf<Slider> {
public:
    float minValue = 0, maxValue = 1;
    Handle<Object> fill;

    float value() const { return _value; }
    // Clamped to the range, as a bar cannot show more than full.
    void SetValue(float value);
    float normalizedValue() const;

private:
    float _value = 0;
};

}  // namespace farm
