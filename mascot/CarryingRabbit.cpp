/*
 * Turns calls from the stage, touches and named animation operations into animator states,
 * collider changes and stage callbacks. Sleep starts in two steps: PlayStartSleep only plays a
 * state, and SkeletonStartSleep then begins the sleep and opens the tap area. A carry runs from
 * PlayGoIn or PlayGoBack until PutFruitDown clears the flag.
 */
#include "CarryingRabbit.h"

#include "Engine.h"
#include "Sfx.h"

namespace farm {

void CarryingRabbit::OnStart() {
    _anim = GetComponent<Animator>();
    col = GetComponent<Collider>();
    Object* first = object().GetChild(0);
    // With no such grandchild the hold is null, HoldFruit does nothing and PutFruitDown reports
    // empty hands.
    fruitHold = first ? first->GetChild(0) : nullptr;
}

const OperationTable& CarryingRabbit::Operations() const {
    static const OperationTable table = {
        Op("PlayGoIn", &CarryingRabbit::PlayGoIn),
        Op("PlayGoBack", &CarryingRabbit::PlayGoBack),
        Op("PlayWin", &CarryingRabbit::PlayWin),
        Op("PlayHappy", &CarryingRabbit::PlayHappy),
        Op("PlayStartSleep", &CarryingRabbit::PlayStartSleep),
        Op("PlaySleepWake", &CarryingRabbit::PlaySleepWake),
        Op("SkeletonStartSleep", &CarryingRabbit::SkeletonStartSleep),
        Op("SkeletonSleepIdle", &CarryingRabbit::SkeletonSleepIdle),
        Op("SkeletonSleepWake", &CarryingRabbit::SkeletonSleepWake),
        Op("unbindBuah", &CarryingRabbit::PutFruitDown),
        Op("ChangeRound", &CarryingRabbit::ChangeRound),
    };
    return table;
}

void CarryingRabbit::Play(const std::string& state) {
    if (Animator* animator = _anim.get()) animator->Play(state);
}

void CarryingRabbit::SetCollider(bool on) {
    if (Collider* area = col.get()) area->enabled = on;
}

void CarryingRabbit::PlayGoIn() {
    _carrying = true;
    Play("RabbitMG2S2_In");
}

void CarryingRabbit::PlayGoBack() {
    _carrying = true;
    PlaySfx(rightSound);
    Play("Rabbit_HappyDropfruit1");
}

void CarryingRabbit::PlayWin() {
    Play("RabbitMG2S2_Win");
}

void CarryingRabbit::PlayHappy() {
    Play("Rabbit_Happy");
}

void CarryingRabbit::PlayStartSleep() {
    Play("Rabbit_StartSleep");
}

void CarryingRabbit::PlaySleepWake() {
    // Each press lands here, so a refused wake must leave the collider and the animation alone.
    if (!_sleep.Wake(_skeleton.get())) return;
    SetCollider(false);
    Play("Rabbit_SleepWake");
}

void CarryingRabbit::SkeletonStartSleep() {
    if (_sleep.Start(_skeleton.get())) SetCollider(true);
}

void CarryingRabbit::SkeletonSleepIdle() {
    RabbitSleep::Idle(_skeleton.get());
}

void CarryingRabbit::SkeletonSleepWake() {
    RabbitSleep::WakeUp(_skeleton.get());
}

void CarryingRabbit::HoldFruit(Object& fruit) {
    if (Object* hold = fruitHold.get()) fruit.SetParent(hold);
}

void CarryingRabbit::PutFruitDown() {
    // Cleared before the callbacks, so a stage that asks isBusy from one of them gets false.
    _carrying = false;
    Object* hold = fruitHold.get();
    if (!hold || hold->childCount() == 0) {
        if (onHandsEmpty) onHandsEmpty();
        return;
    }
    SetCollider(false);
    // Runs while the fruit is still in the hold; afterwards the loop walks a copy of the children,
    // since unparenting changes the hold's list.
    if (onPutDown) onPutDown();
    // The fruit stays where the animation put it down.
    for (Object* fruit : std::vector<Object*>(hold->children())) fruit->SetParent(nullptr, true);
}

void CarryingRabbit::ChangeRound() {
    if (onChangeRound) onChangeRound();
}

}  // namespace farm
