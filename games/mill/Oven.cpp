/*
 * Carries one bake at a time through a cycle shared between calls and animation clips. Bake only
 * sets the animator's bool and switches the collider off; the timer itself waits for StartTimer.
 * Update then slides the mask until the bake is done, and a lifted finger clears the bool, which
 * leads to ServeBread.
 */
#include "Oven.h"

#include "BreadBakingManager.h"
#include "Engine.h"
#include "MillNames.h"
#include "Sfx.h"

namespace farm {

int SortingLayer(const std::string& name) {
    if (name == millnames::kBasketLayer) return kLayerBasket;
    if (name == millnames::kHintLayerName) return kLayerHint;
    return kLayerDefault;
}

void Oven::OnStart() {
    _anim = GetComponent<Animator>();
    _col = GetComponent<Collider>();
    if (const Object* mask = bubbleMask.get()) _maskInitPos = mask->position();
}

const OperationTable& Oven::Operations() const {
    static const OperationTable table = {Op(millnames::kStartTimerOp, &Oven::StartTimer),
                                         Op(millnames::kServeBreadOp, &Oven::ServeBread)};
    return table;
}

// The bool is already set when Bake returns, even if the animator still shows the open state; the
// state test covers the opening, after the tap has cleared the bool.
bool Oven::isBusy() const {
    const Animator* anim = _anim.get();
    return isBaking || (anim && anim->GetBool(millnames::kBakingParam)) ||
           (anim && !anim->IsInState(millnames::kOvenOpen));
}

void Oven::SetDoorLayer(const char* layer) {
    if (SpriteRenderer* door = doorPicture.get()) door->sortingLayer = SortingLayer(layer);
}

void Oven::Bake() {
    SetDoorLayer(millnames::kBasketLayer);
    if (!door.empty()) PlaySfx(door);
    if (Animator* anim = _anim.get()) anim->SetBool(millnames::kBakingParam, true);
    if (Collider* col = _col.get()) col->enabled = false;
}

void Oven::Update() {
    if (!isBaking) return;
    Object* mask = bubbleMask.get();
    if (!mask) return;
    // One unit a second: a mask starting at local x 0 takes about 6.6 seconds to reach kMaskDoneX.
    mask->localPosition.x -= static_cast<float>(engine().deltaTime());
    if (mask->localPosition.x > kMaskDoneX) return;
    isDone = true;
    isBaking = false;
    if (Collider* col = _col.get()) col->enabled = true;
    PlaySfx(ring);
    if (SpriteRenderer* check = checkMark.get()) check->enabled = true;
    if (BreadBakingManager* stage = BreadBakingManager::instance.get()) stage->BreadBaked();
}

void Oven::OnPointerUp() {
    if (!isDone) return;
    isDone = false;
    if (!door.empty()) PlaySfx(door);
    if (Animator* anim = _anim.get()) anim->SetBool(millnames::kBakingParam, false);
}

void Oven::ServeBread() {
    SetDoorLayer(millnames::kDefaultLayer);
    if (BreadBakingManager* stage = BreadBakingManager::instance.get()) stage->TakeBreadOut();
    // Left where the bake ended, the mask would finish the next bake on its first frame.
    if (Object* mask = bubbleMask.get()) mask->SetPosition(_maskInitPos);
    if (SpriteRenderer* check = checkMark.get()) check->enabled = false;
}

}  // namespace farm
