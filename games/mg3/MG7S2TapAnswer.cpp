#include "MG7S2TapAnswer.h"

#include "GameManager.h"

namespace farm {

void MG7S2TapAnswer::Update() {
    const MG7S2GaugeManager* bar = gauge.get();
    if (!bar || bar->taps() == _tapsAnswered) return;
    _tapsAnswered = bar->taps();
    if (Animator* anim = cow.get()) anim->Play("Moo", 0);
    if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(moo);
}

}  // namespace farm
