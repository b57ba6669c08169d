/*
 * Steps the slider each frame until a tap comes, then judges the value still showing and starts
 * over.
 */
#include "FruitGaugeManager.h"

#include "Engine.h"
#include "GaugeStep.h"
#include "GaugesNames.h"

namespace farm {

void FruitGaugeManager::OnStart() {
    slider = GetComponent<Slider>();
    if (slider) slider->SetValue(0);
}

void FruitGaugeManager::Update() {
    Slider* bar = slider.get();
    if (!bar) return;
    if (!gauges::TapWentDown(engine().input())) {
        bar->SetValue(gauges::GaugeStep(bar->value(), speed));
        return;
    }
    // Judged before the reset below: 0 lies under the band's 0.26, so the other order would make
    // every tap a "Nope".
    _lastNice = InBand(bar->value());
    ++_taps;
    engine().Log(_lastNice ? gauges::kNiceLog : gauges::kNopeLog);
    bar->SetValue(0);
}

}  // namespace farm
