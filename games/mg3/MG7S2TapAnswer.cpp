/*
 * Compares the gauge's tap count with the last one answered, so each new count gets one moo.
 */
#include "MG7S2TapAnswer.h"

#include "GaugesNames.h"
#include "Sfx.h"

namespace farm {

void MG7S2TapAnswer::Update() {
    const MG7S2GaugeManager* bar = gauge.get();
    if (!bar || bar->taps() == _tapsAnswered) return;
    _tapsAnswered = bar->taps();
    if (Animator* anim = cow.get()) anim->Play(gauges::kMooState, 0);
    PlaySfx(moo);
}

}  // namespace farm
