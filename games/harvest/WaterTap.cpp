/*
 * A press disables the tap's own collider, starts the water's fill state and sets isWaterFilled,
 * which also stops Update from counting idle time, so the hint hidden here does not come back.
 */
#include "WaterTap.h"

#include "CarryingRabbit.h"
#include "Collider.h"
#include "Engine.h"
#include "HarvestNames.h"

namespace farm {

void WaterTap::Update() {
    if (!isWaterFilled) WatchIdle();
}

void WaterTap::OnPointerDown() {
    if (Collider* own = GetComponent<Collider>()) own->enabled = false;
    if (CarryingRabbit* rabbit = CarryingRabbit::instance.get()) rabbit->PlaySleepWake();
    if (Animator* filling = water.get()) filling->Play(kWaterFillState);
    isWaterFilled = true;
    _currHint.Hide();
}

void WaterTap::WatchIdle() {
    if (_idle.Tick() == IdleChange::Show && tapHint && hintPoint) _currHint.ShowUnder(*tapHint, *hintPoint);
}

}  // namespace farm
