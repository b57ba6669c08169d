// CowGaugeManager: the cow gauge, the one per scene that runs it. Like the fruit gauge it climbs a
// thousandth of `speed` per frame and wraps at 1, but a tap only reports the value reached (as a
// decimal number in the engine log) and starts the gauge again from 0, stepping on in the same
// frame. Nothing is judged; the scene's answer to a tap reads `taps`.
#pragma once

#include "Component.h"
#include "Slider.h"

namespace farm {

class CowGaugeManager : public ComponentOf<CowGaugeManager> {
public:
    Handle<Slider> slider;
    float speed = 1;

    void OnStart() override;
    void Update() override;

    int taps() const { return _taps; }
    float lastValue() const { return _lastValue; }  // where the last tap stopped it

private:
    int _taps = 0;
    float _lastValue = 0;
};

}  // namespace farm
