#include "FruitTapAnswer.h"

#include "GaugesNames.h"
#include "Sfx.h"

namespace farm {

void FruitTapAnswer::Update() {
    const FruitGaugeManager* bar = gauge.get();
    if (!bar || bar->taps() == _tapsAnswered) return;
    _tapsAnswered = bar->taps();
    // From the start every time: quick taps each get their whole answer.
    if (Animator* anim = judge.get())
        anim->Play(bar->lastNice() ? gauges::kNiceState : gauges::kNopeState, 0);
    PlaySfx(bar->lastNice() ? nice : nope);
    if (GaugeCheer* c = cheer.get(); c && bar->lastNice()) c->GoodTap();
}

}  // namespace farm
