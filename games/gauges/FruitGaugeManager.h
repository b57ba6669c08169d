// FruitGaugeManager: the fruit gauge, the one per scene that runs it. The value climbs a thousandth
// of `speed` per frame and wraps at 1; a tap anywhere stops it for that frame, judges the value
// against the band 0.26 to 0.76 ("Nice" or "Nope" in the engine log) and starts it again from 0. It
// touches nothing but its slider: the scene's answer to a tap reads `taps` and `lastNice`.
#pragma once

#include "Component.h"
#include "Slider.h"

namespace farm {

class FruitGaugeManager : public ComponentOf<FruitGaugeManager> {
public:
    static constexpr float kBandLow = 0.26f, kBandHigh = 0.76f;

    Handle<Slider> slider;
    float speed = 1;

    void OnStart() override;
    void Update() override;

    // Both ends of the band count as inside. Both are compared as the slider holds its value
    // (single precision), so a value set to 0.26 is as inside as one set to 0.76.
    static bool InBand(float value) { return value >= kBandLow && value <= kBandHigh; }
    int taps() const { return _taps; }
    bool lastNice() const { return _lastNice; }

private:
    int _taps = 0;
    bool _lastNice = false;
};

}  // namespace farm
