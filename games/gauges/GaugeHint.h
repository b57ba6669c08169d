// GaugeHint: the idle hint of both timing gauges. After 5 s without a tap, a glove taps
// what answers the tap (the fruit friend, the cow) while the gauge is where a tap counts: in
// the band, the right moment for a "Nice" or a moo. Out of the band it waits, hidden,
// so that the tap it shows is always one that is answered well.
#pragma once

#include "Component.h"
#include "HintHand.h"
#include "IdleWatch.h"
#include "Slider.h"

namespace farm {

class GaugeHint : public ComponentOf<GaugeHint> {
public:
    Handle<Object> hint;    // template: the tapping glove
    Handle<Object> target;  // what the glove taps
    Handle<Slider> slider;
    float bandLow = 0, bandHigh = 1;

    void Update() override;
    void OnDestroy() override { _hint.Hide(); }

private:
    IdleWatch _idle;
    HintHand _hint;
    bool _hinting = false;
};

}  // namespace farm
