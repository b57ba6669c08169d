/*
 * Shows the glove only while two things hold together: the idle watch has set its flag, and the
 * slider's value is in the band.
 */
#include "GaugeHint.h"

namespace farm {

void GaugeHint::Update() {
    _idle.Watch([this] { _hinting = true; },
                [this] {
                    _hinting = false;
                    _hint.Hide();
                });
    const Slider* gauge = slider.get();
    if (!_hinting || !gauge || !hint || !target) return;
    const bool tapCounts = gauge->value() >= bandLow && gauge->value() <= bandHigh;
    // Acts on changes only, so a glove already tapping is not started again each frame.
    if (tapCounts && !_hint.shown())
        _hint.Show(*hint, *target);
    else if (!tapCounts && _hint.shown())
        _hint.Hide();
}

}  // namespace farm
