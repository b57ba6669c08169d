/*
 * Runs the washing stage as a loop driven by animation events. The first fruit is put in the
 * rabbit's hold at the start, and each later round swaps the clean fruit for the next template
 * until the list runs out. Update only watches for idleness: it lets the rabbit doze and shows how
 * to carry a waiting fruit, until the win sets GameOver.
 */
#include "MG2S2Manager.h"

#include "CarryingRabbit.h"
#include "Collider.h"
#include "Engine.h"
#include "HarvestNames.h"
#include "MG2S2BuahManager.h"
#include "Stage.h"

namespace farm {

void MG2S2Manager::OnStart() {
    StartStage();
    indexBuah = 0;
    GameOver = false;
    // The fruit goes into the hold before the walk starts, so the rabbit comes in carrying it.
    GenerateBuah();
    if (CarryingRabbit* rabbit = CarryingRabbit::instance.get()) rabbit->PlayGoIn();
}

void MG2S2Manager::Update() {
    if (GameOver) return;
    CarryingRabbit* rabbit = CarryingRabbit::instance.get();
    if (!rabbit) return;
    _rabbitIdle.Watch(
        [this, rabbit] {
            rabbit->PlayStartSleep();
            ShowCarry();
        },
        [this, rabbit] {
            rabbit->PlaySleepWake();
            _carry.Hide();
        },
        rabbit->isBusy());
}

// A fruit the rabbit has let go of, still to be carried (its collider is on).
Object* MG2S2Manager::FruitPutDown() const {
    for (MG2S2BuahManager* fruit : engine().FindAll<MG2S2BuahManager>()) {
        Object& o = fruit->object();
        const Collider* body = o.GetComponent<Collider>();
        // A parent means the fruit is still in the paws or already on the cart. A clean fruit
        // flying back has no parent either, but its collider is off.
        if (!o.parent() && body && body->enabled && !o.isDestroyed() && !fruit->isDragging()) return &o;
    }
    return nullptr;
}

void MG2S2Manager::ShowCarry() {
    const Collider* open = cart ? cart->GetComponent<Collider>() : nullptr;
    Object* fruit = FruitPutDown();
    if (!carryHint || !dropPoint || !open || !open->enabled || !fruit) return;
    // The hand starts at the fruit and travels by the offset to the drop point, so the hint fits
    // wherever the fruit lies.
    if (Object* shown = _carry.Show(*carryHint, *fruit))
        if (auto* motion = shown->GetComponent<HintHandMotion>())
            motion->travel = dropPoint->position().xy() - fruit->position().xy();
}

const OperationTable& MG2S2Manager::Operations() const {
    static const OperationTable table = {Op(kNextFruitOp, &MG2S2Manager::GenerateBuah),
                                         Op(kChangeRoundOp, &MG2S2Manager::ChangeRound),
                                         Op(kWinOp, &MG2S2Manager::Win)};
    return table;
}

void MG2S2Manager::GenerateBuah() {
    if (indexBuah >= static_cast<int>(_buahs.size()) || !fruitHold) return;
    engine().Instantiate(*_buahs[indexBuah], fruitHold.get());
    ++indexBuah;
}

void MG2S2Manager::ChangeRound() {
    if (Object* hold = fruitHold.get(); hold && hold->childCount() > 0) engine().Destroy(*hold->GetChild(0));
    // indexBuah counts the fruits already handed out. With three templates it is 1 after the
    // start, the first two rounds raise it to 2 and 3, and the third round finds 3 < 3 false and
    // shows the confetti.
    if (indexBuah < static_cast<int>(_buahs.size()))
        GenerateBuah();
    else if (confetti)
        confetti->SetActive(true);
}

void MG2S2Manager::Win() {
    // Stops the idle watch, so the rabbit cannot doze off in the middle of its cheer.
    GameOver = true;
    _carry.Hide();
    auto cheer = [] {
        if (CarryingRabbit* rabbit = CarryingRabbit::instance.get()) rabbit->PlayWin();
    };
    StartRoutine(
        PlayWin({.confetti = confetti, .sound = win, .cheer = cheer, .exit = StageExit::BackToSelectMenu}));
}

}  // namespace farm
