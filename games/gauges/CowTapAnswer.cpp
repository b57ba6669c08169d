/*
 * Polls the tap count each frame and answers a change once: always with the moo, and with a good
 * tap too when the reported value lies in the fruit gauge's band.
 */
#include "CowTapAnswer.h"

#include "FruitGaugeManager.h"
#include "GaugesNames.h"
#include "Sfx.h"

namespace farm {

void CowTapAnswer::Update() {
    const CowGaugeManager* bar = gauge.get();
    if (!bar || bar->taps() == _tapsAnswered) return;
    _tapsAnswered = bar->taps();
    if (Animator* anim = cow.get()) anim->Play(gauges::kMooState, 0);
    PlaySfx(moo);
    if (GaugeCheer* c = cheer.get(); c && FruitGaugeManager::InBand(bar->lastValue())) c->GoodTap();
}

}  // namespace farm
