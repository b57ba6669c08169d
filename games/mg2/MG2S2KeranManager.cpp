/*
 * Turns the first press on the tap into running water: its own collider goes off so it cannot be
 * pressed twice, the fill animation starts, and the set flag ends the idle check behind the tap
 * hint.
 */
#include "MG2S2KeranManager.h"

#include "CarryingRabbit.h"
#include "Collider.h"
#include "Engine.h"
#include "HarvestNames.h"

namespace farm {

void MG2S2KeranManager::Update() {
    if (!isWaterFilled) CheckAFK();
}

void MG2S2KeranManager::OnPointerDown() {
    if (Collider* own = GetComponent<Collider>()) own->enabled = false;
    if (CarryingRabbit* rabbit = CarryingRabbit::instance.get()) rabbit->PlaySleepWake();
    if (Animator* water = _waterAnim.get()) water->Play(kWaterFillState);
    isWaterFilled = true;
    _currHint.Hide();
}

void MG2S2KeranManager::CheckAFK() {
    if (_idle.Tick() == IdleChange::Show && _clickHint && hintPoint)
        _currHint.ShowUnder(*_clickHint, *hintPoint);
}

}  // namespace farm
