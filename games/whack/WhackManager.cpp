/*
 * Runs the whack game on three ready flags, one per colour. Update spends a flag to spawn that
 * bunny, and SetBunnyReady raises it again when the bunny leaves. Whacks add to the score from
 * outside while ReducePointLoop drains it alongside Update. Update also shows the score on the
 * slider, calls Win once it passes kWinAbove, and keeps the hint on a bunny while the child is
 * idle.
 */
#include "WhackManager.h"

#include <algorithm>

#include "Engine.h"
#include "PoppingBunny.h"
#include "Stage.h"
#include "WhackNames.h"

namespace farm {

void WhackManager::OnCreate() {
    PublishManager(instance, *this);
}

void WhackManager::OnStart() {
    StartStage();
    _isPinkReady = _isWhiteReady = _isBrownReady = true;
    _isGameOver = false;
    score = 0;
    StartRoutine(ReducePointLoop());
}

const OperationTable& WhackManager::Operations() const {
    static const OperationTable table = {Op(whack::kAddScoreOp, &WhackManager::AddScore),
                                         Op(whack::kReducePointOp, &WhackManager::ReducePoint)};
    return table;
}

void WhackManager::Update() {
    if (_isGameOver) return;
    auto spawnIfReady = [this](bool& ready, const Handle<PoppingBunny>& bunny) {
        if (!ready) return;
        // Lowered as the bunny is spawned, or the next frame would spawn another of the same
        // colour.
        ready = false;
        if (bunny) Spawn(*bunny);
    };
    spawnIfReady(_isPinkReady, pink);
    spawnIfReady(_isBrownReady, brown);
    spawnIfReady(_isWhiteReady, white);
    if (slider) slider->SetValue(static_cast<float>(score) / 100.0f);
    // Leaves before the idle watch, so no hint can come back after Win has hidden it.
    if (score > kWinAbove) return Win();
    _idle.Watch([this] { _hinting = true; },
                [this] {
                    _hinting = false;
                    _hint.Hide();
                });
    if (_hinting) KeepHintOnABunny();
}

// A bunny is up only for a moment: the glove goes to the next one up as each goes down.
void WhackManager::KeepHintOnABunny() {
    if (const PoppingBunny* bunny = _hinted.get(); bunny && bunny->isUp() && _hint.shown()) return;
    _hint.Hide();
    _hinted = nullptr;
    if (!hint) return;
    for (PoppingBunny* bunny : engine().FindAll<PoppingBunny>()) {
        if (!bunny->isUp()) continue;
        _hint.Show(*hint, bunny->object());
        _hinted = bunny;
        return;
    }
}

// Draws until each number from 0 to count - 1 has come once, dropping repeats: draws of 2, 2, 0, 1
// for a count of 3 give {2, 0, 1}.
std::vector<int> WhackManager::GenerateRandomList(int count) {
    std::vector<int> order;
    if (count <= 0) return order;
    std::vector<bool> taken(count, false);
    while (static_cast<int>(order.size()) < count) {
        const int pick = engine().random().Range(0, count);
        if (taken[pick]) continue;
        taken[pick] = true;
        order.push_back(pick);
    }
    return order;
}

// Tries the holes in random order and takes the first empty one. The bunny becomes the hole's
// child, which is what marks the hole as taken.
void WhackManager::Spawn(const PoppingBunny& bunny) {
    for (int i : GenerateRandomList(static_cast<int>(holes.size()))) {
        Object* hole = holes[i].get();
        if (!hole || hole->childCount() > 0) continue;
        engine().Instantiate(bunny.object(), hole);
        return;
    }
}

void WhackManager::SetBunnyReady(int index) {
    if (index == 1)
        _isPinkReady = true;
    else if (index == 2)
        _isWhiteReady = true;
    else if (index == 3)
        _isBrownReady = true;
}

void WhackManager::ReducePoint() {
    if (score > 4) score -= 5;
}

Routine WhackManager::ReducePointLoop() {
    while (!_isGameOver) {
        // Takes a point every two seconds but stops at 4: a 5 becomes 4, and a 4 stays.
        if (score > 4) score -= 1;
        co_await Wait{2.0};
    }
}

void WhackManager::Win() {
    // Whacked bunnies are left out because their own countdown already removes them.
    for (PoppingBunny* bunny : engine().FindAll<PoppingBunny>())
        if (!bunny->whacked) engine().Destroy(bunny->object());
    _isGameOver = true;
    _hinting = false;
    _hint.Hide();
    if (slider) slider->object().SetActive(false);
    // A moment for the last whack to land before the party.
    StartRoutine(
        PlayWin({.lead = 1.0, .confetti = confetti, .sound = win, .exit = StageExit::BackToSelectMenu}));
}

}  // namespace farm
