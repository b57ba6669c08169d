/*
 * Lets a dirty fruit be dragged, dropped and washed. A press lifts it above the rest, each frame
 * it follows the finger, and a release either sends it home or sets it on the drop point and hands
 * it to the washing cart. The named operations do the rest: the dirt goes spot by spot, the fruit
 * plays its return, and the rabbit takes it back.
 */
#include "DirtyFruit.h"

#include "CarryingRabbit.h"
#include "HarvestNames.h"
#include "WashingCart.h"

namespace farm {

namespace {
constexpr int kRestingOrder = 3, kDraggedOrder = 10;  // dirt spots draw one above the fruit
}

void DirtyFruit::OnStart() {
    _col = GetComponent<Collider>();
    _anim = GetComponent<Animator>();
    _sr = GetComponent<SpriteRenderer>();
}

const OperationTable& DirtyFruit::Operations() const {
    static const OperationTable table = {Op(kRemoveDirtOp, &DirtyFruit::RemoveDirt),
                                         Op(kReturnFruitOp, &DirtyFruit::ReturnToRabbit),
                                         Op(kGoBackOp, &DirtyFruit::GoBack)};
    return table;
}

// False too when there is no rabbit or it has no hold, and the fruit can then be picked up.
bool DirtyFruit::InRabbitsPaws() const {
    const CarryingRabbit* rabbit = CarryingRabbit::instance.get();
    return rabbit && rabbit->fruitHold && object().parent() == rabbit->fruitHold.get();
}

void DirtyFruit::OnPointerDown() {
    // A fruit the rabbit still carries is not the child's yet: taken early, it would leave the
    // rabbit's hands empty when it comes to put it down, which reads as the end of the stage.
    if (InRabbitsPaws()) return;
    _drag.Begin(object());
    if (CarryingRabbit* rabbit = CarryingRabbit::instance.get()) rabbit->PlaySleepWake();
    Masked(false);
}

void DirtyFruit::Update() {
    _drag.Follow(object());
}

void DirtyFruit::OnPointerUp() {
    // A press refused because the rabbit held the fruit began no drag, so its release must change
    // nothing.
    if (!_drag.active()) return;
    Masked(true);
    _drag.End();
    if (!_drop.over()) {
        _drag.ReturnHome(object());
        return;
    }
    object().SetPosition(Vec3(_drop.point()));
    // With its collider off, the fruit cannot be pressed and pulled away again once the cart has
    // it.
    if (Collider* col = _col.get()) col->enabled = false;
    if (WashingCart* cart = WashingCart::instance.get()) cart->HoldFruit(*this);
}

void DirtyFruit::OnTriggerEnter(Collider& other) {
    _drop.Enter(other);
}

void DirtyFruit::OnTriggerExit(Collider& other) {
    _drop.Exit(other);
}

void DirtyFruit::Masked(bool isAffected) {
    const MaskInteraction interaction =
        isAffected ? MaskInteraction::VisibleOutsideMask : MaskInteraction::None;
    // At rest the fruit draws at 3 and its spots at 4; dragged, at 10 and 11.
    const int order = isAffected ? kRestingOrder : kDraggedOrder;
    if (SpriteRenderer* fruit = _sr.get()) {
        fruit->maskInteraction = interaction;
        fruit->sortingOrder = order;
    }
    for (const auto& dirt : dirts)
        if (SpriteRenderer* spot = dirt.get()) {
            spot->maskInteraction = interaction;
            spot->sortingOrder = order + 1;
        }
}

void DirtyFruit::RemoveDirt() {
    // One spot for each call, in list order: the first that still has a sprite loses it. Three
    // spots take three calls, and a further call does nothing.
    for (const auto& dirt : dirts)
        if (SpriteRenderer* spot = dirt.get(); spot && !spot->sprite.empty()) {
            spot->sprite = {};
            return;
        }
}

void DirtyFruit::ReturnToRabbit() {
    if (Animator* anim = _anim.get()) {
        // Switched on before Play, in case the animator was off until now.
        anim->enabled = true;
        anim->Play(kFruitReturnState);
    }
    if (Collider* col = _col.get()) col->enabled = false;
}

void DirtyFruit::GoBack() {
    CarryingRabbit* rabbit = CarryingRabbit::instance.get();
    if (!rabbit) return;
    // The rabbit takes the fruit first, so that it does not set off with empty paws.
    rabbit->HoldFruit(object());
    rabbit->PlayGoBack();
}

}  // namespace farm
