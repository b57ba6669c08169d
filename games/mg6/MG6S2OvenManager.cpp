/*
 * Takes one bread from the start of baking to serving. Bake raises the animator's baking flag and
 * turns the collider off; while isBaking holds, Update slides the bubble's mask, and at the end it
 * lets the oven be tapped and tells the stage. The tap lowers the flag, and ServeRoti, reached by
 * name through Operations, hands the bread over and resets the bubble.
 */
#include "MG6S2OvenManager.h"

#include "Engine.h"
#include "MG6S2Manager.h"
#include "MillNames.h"
#include "Sfx.h"

namespace farm {

int SortingLayer(const std::string& name) {
    if (name == millnames::kBasketLayer) return kLayerBasket;
    if (name == millnames::kHintLayerName) return kLayerHint;
    return kLayerDefault;
}

void MG6S2OvenManager::OnStart() {
    _anim = GetComponent<Animator>();
    _col = GetComponent<Collider>();
    if (const Object* mask = bubbleMask.get()) _maskInitPos = mask->position();
}

const OperationTable& MG6S2OvenManager::Operations() const {
    static const OperationTable table = {Op(millnames::kStartTimerOp, &MG6S2OvenManager::StartTimer),
                                         Op(millnames::kServeBreadOp, &MG6S2OvenManager::ServeRoti)};
    return table;
}

bool MG6S2OvenManager::isBusy() const {
    // Any animator state but kOvenOpen counts as busy too, which covers the time between a change
    // of the flag and the oven standing open.
    const Animator* anim = _anim.get();
    return isBaking || (anim && anim->GetBool(millnames::kBakingParam)) ||
           (anim && !anim->IsInState(millnames::kOvenOpen));
}

void MG6S2OvenManager::SetDoorLayer(const char* layer) {
    if (SpriteRenderer* door = _pintu.get()) door->sortingLayer = SortingLayer(layer);
}

void MG6S2OvenManager::Bake() {
    SetDoorLayer(millnames::kBasketLayer);
    if (!door.empty()) PlaySfx(door);
    if (Animator* anim = _anim.get()) anim->SetBool(millnames::kBakingParam, true);
    if (Collider* col = _col.get()) col->enabled = false;
}

void MG6S2OvenManager::Update() {
    if (!isBaking) return;
    Object* mask = bubbleMask.get();
    if (!mask) return;
    // The mask moves one unit a second, so the distance to kMaskDoneX is the baking time: from x 2
    // to -1 would take 3 s.
    mask->localPosition.x -= static_cast<float>(engine().deltaTime());
    if (mask->localPosition.x > kMaskDoneX) return;
    isDone = true;
    isBaking = false;
    if (Collider* col = _col.get()) col->enabled = true;
    PlaySfx(_chin);
    if (SpriteRenderer* check = _srCek.get()) check->enabled = true;
    if (MG6S2Manager* stage = MG6S2Manager::instance.get()) stage->RotiMateng();
}

void MG6S2OvenManager::OnPointerUp() {
    if (!isDone) return;
    // Cleared at once, so a second tap does not play the door again.
    isDone = false;
    if (!door.empty()) PlaySfx(door);
    if (Animator* anim = _anim.get()) anim->SetBool(millnames::kBakingParam, false);
}

void MG6S2OvenManager::ServeRoti() {
    SetDoorLayer(millnames::kDefaultLayer);
    if (MG6S2Manager* stage = MG6S2Manager::instance.get()) stage->UnbindRoti();
    // Undoes the slide made by Update, so the next bake has the full distance again.
    if (Object* mask = bubbleMask.get()) mask->SetPosition(_maskInitPos);
    if (SpriteRenderer* check = _srCek.get()) check->enabled = false;
}

}  // namespace farm
