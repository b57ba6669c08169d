/*
 * Moves the gauge on by one step each frame until a tap, which judges the value reached, logs the
 * result and sets the bar back to 0.
 */
#include "MG3S2GaugeManager.h"

#include "Engine.h"
#include "GaugesNames.h"
#include "MG3GaugeStep.h"

namespace farm {

void MG3S2GaugeManager::OnStart() {
    slider = GetComponent<Slider>();
    if (slider) slider->SetValue(0);
}

void MG3S2GaugeManager::Update() {
    Slider* bar = slider.get();
    if (!bar) return;
    if (!mg3::TapWentDown(engine().input())) {
        bar->SetValue(mg3::GaugeStep(bar->value(), speed));
        return;
    }
    _lastNice = InBand(bar->value());
    ++_taps;
    engine().Log(_lastNice ? gauges::kNiceLog : gauges::kNopeLog);
    bar->SetValue(0);
}

}  // namespace farm
