// GaugeKnob: the marker that rides the tip of a gauge's fill, so that a child sees where the
// moving end is even where the fill passes under the band.
#pragma once

#include "Component.h"
#include "Slider.h"

namespace farm {

class GaugeKnob : public ComponentOf<GaugeKnob> {
public:
    Handle<Slider> slider;
    float left = 0, length = 1;  // the fill's left end and full length, in the slider's units

    void Update() override;
};

}  // namespace farm
