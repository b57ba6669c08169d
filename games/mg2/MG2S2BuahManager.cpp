/*
 * Handles one dirty fruit from the rabbit's put-down to its return. A drag either ends on the drop
 * area, where the fruit is handed to the cart, or sends the fruit home. The cart then calls back
 * here, once per cleaned spot and once more when the washing is done, which starts the flight to
 * the rabbit. The flight's last event gives the fruit to the rabbit's hold and sends the rabbit
 * off.
 */
#include "MG2S2BuahManager.h"

#include "CarryingRabbit.h"
#include "HarvestNames.h"
#include "MG2S2CartManager.h"

namespace farm {

namespace {
constexpr int kRestingOrder = 3, kDraggedOrder = 10;  // dirt spots draw one above the fruit
}

void MG2S2BuahManager::OnStart() {
    _col = GetComponent<Collider>();
    _anim = GetComponent<Animator>();
    _sr = GetComponent<SpriteRenderer>();
}

const OperationTable& MG2S2BuahManager::Operations() const {
    static const OperationTable table = {Op(kRemoveDirtOp, &MG2S2BuahManager::RemoveDirt),
                                         Op(kReturnFruitOp, &MG2S2BuahManager::ReturnBuah),
                                         Op(kGoBackOp, &MG2S2BuahManager::GoBack)};
    return table;
}

bool MG2S2BuahManager::InRabbitsPaws() const {
    const CarryingRabbit* rabbit = CarryingRabbit::instance.get();
    return rabbit && rabbit->fruitHold && object().parent() == rabbit->fruitHold.get();
}

void MG2S2BuahManager::OnPointerDown() {
    // A fruit the rabbit still carries is not the child's yet: taken early, it would leave the
    // rabbit's hands empty when it comes to put it down, which reads as the end of the stage.
    if (InRabbitsPaws()) return;
    _drag.Begin(object());
    if (CarryingRabbit* rabbit = CarryingRabbit::instance.get()) rabbit->PlaySleepWake();
    Masked(false);
}

void MG2S2BuahManager::Update() {
    _drag.Follow(object());
}

void MG2S2BuahManager::OnPointerUp() {
    // A press refused in OnPointerDown never began a drag, so its release must not drop or move
    // the fruit.
    if (!_drag.active()) return;
    Masked(true);
    _drag.End();
    if (!_drop.over()) {
        _drag.ReturnHome(object());
        return;
    }
    object().SetPosition(Vec3(_drop.point()));
    // With the collider off, the fruit cannot be picked up again while it is washed, and the
    // stage's search for a waiting fruit passes it over.
    if (Collider* col = _col.get()) col->enabled = false;
    if (MG2S2CartManager* cart = MG2S2CartManager::instance.get()) cart->HoldFruit(*this);
}

void MG2S2BuahManager::OnTriggerEnter(Collider& other) {
    _drop.Enter(other);
}

void MG2S2BuahManager::OnTriggerExit(Collider& other) {
    _drop.Exit(other);
}

void MG2S2BuahManager::Masked(bool isAffected) {
    const MaskInteraction interaction =
        isAffected ? MaskInteraction::VisibleOutsideMask : MaskInteraction::None;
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

void MG2S2BuahManager::RemoveDirt() {
    // One call clears one spot, the first in list order that still has a picture. With three spots
    // the third call empties the last, and a further call changes nothing.
    for (const auto& dirt : dirts)
        if (SpriteRenderer* spot = dirt.get(); spot && !spot->sprite.empty()) {
            spot->sprite = {};
            return;
        }
}

void MG2S2BuahManager::ReturnBuah() {
    if (Animator* anim = _anim.get()) {
        // The animator stays off until now because its clip keys the fruit's position and would
        // fight the drag.
        anim->enabled = true;
        anim->Play(kFruitReturnState);
    }
    if (Collider* col = _col.get()) col->enabled = false;
}

void MG2S2BuahManager::GoBack() {
    CarryingRabbit* rabbit = CarryingRabbit::instance.get();
    if (!rabbit) return;
    rabbit->HoldFruit(object());
    rabbit->PlayGoBack();
}

}  // namespace farm
