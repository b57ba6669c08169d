#include "CowGaugeManager.h"

#include <string>

#include "DecimalText.h"
#include "Engine.h"
#include "GaugeStep.h"

namespace farm {

namespace {
// The value as a plain decimal to four places, without trailing zeros ("0.25", "0"): the
// steps are thousandths, and a float's last digits would only show its rounding.
std::string Decimal(float value) {
    std::string out = FormatFixed(value, 4);
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}
}  // namespace

void CowGaugeManager::OnStart() {
    slider = GetComponent<Slider>();
    if (slider) slider->SetValue(0);
}

void CowGaugeManager::Update() {
    Slider* bar = slider.get();
    if (!bar) return;
    if (gauges::TapWentDown(engine().input())) {
        ++_taps;
        _lastValue = bar->value();
        engine().Log(Decimal(bar->value()));
        bar->SetValue(0);
    }
    bar->SetValue(gauges::GaugeStep(bar->value(), speed));
}

}  // namespace farm
