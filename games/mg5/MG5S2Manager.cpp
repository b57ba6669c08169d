/*
 * Counts down an order of bales over repeated runs. Refresh takes the bales of one run, lowers
 * _baleLeft, updates the icons and then either starts Win or sets up obstacles, cow and rabbit for
 * another run. Meanwhile an idle timer leads to a swipe hint, whose direction comes from the
 * rabbit's lane and the nearest bale. isGameOver closes both paths.
 */
#include "MG5S2Manager.h"

#include <cmath>

#include "Animator.h"
#include "Engine.h"
#include "GameManager.h"
#include "MG5S2ObstacleManager.h"
#include "MG5S2RabbitManager.h"
#include "MG5S2SapiManager.h"

namespace farm {

void MG5S2Manager::OnCreate() {
    instance = this;
}

void MG5S2Manager::OnStart() {
    if (GameManager* gm = GameManager::instance.get()) gm->CutOut();
    _baleLeft = kOrder;
    RefreshTask();
}

void MG5S2Manager::Update() {
    if (!isGameOver) CheckAFK();
}

void MG5S2Manager::CheckAFK() {
    if (engine().input().AnyHeld()) {
        _afkTime = 0;
        if (_isShowingHint) GiveHint(false);
        return;
    }
    // Time counts only while no hint is up, so a hint stays until the next touch.
    if (_isShowingHint) return;
    _afkTime += static_cast<float>(engine().deltaTime());
    if (_afkTime >= kIdleBeforeHint) GiveHint(true);
}

// Removes the old hand first, so that hints do not pile up. If a part is missing the flag is still
// set, and CheckAFK makes no new try until a touch.
void MG5S2Manager::GiveHint(bool show) {
    if (Object* shown = _currHint.get()) engine().Destroy(*shown);
    _currHint = nullptr;
    _isShowingHint = show;
    _afkTime = 0;
    const MG5S2RabbitManager* runner = rabbit.get();
    Object* parent = hintParent.get();
    if (!show || !hint || !runner || !parent) return;
    const int dir = HintDirection();
    // Beside the rabbit, ahead of it, where the swipe starts; the hand travels a lane's height.
    const Vec3 at = runner->object().position() + Vec3{3.2f, dir > 0 ? 0.4f : 1.9f, 0};
    Object& hand = engine().Instantiate(*hint, parent);
    hand.SetPosition(at);
    if (auto* animator = hand.GetComponent<Animator>()) animator->Play(dir > 0 ? "Up" : "Down");
    _currHint = &hand;
}

// Steers a rabbit in an outer lane back to the middle: lane 1 gives -1, lane -1 gives 1. From the
// middle it goes for the nearest outer-lane bale, or up when the cart is full or no such bale is
// ahead. The caller must have checked that rabbit is set.
int MG5S2Manager::HintDirection() const {
    const MG5S2RabbitManager& runner = *rabbit;
    if (runner.lane != 0) return runner.lane > 0 ? -1 : 1;
    int towards = 1;
    if (runner.FilledBales() >= static_cast<int>(runner.bales.size())) return towards;
    const Vec3 at = runner.object().position();
    const float trackY = at.y - runner.object().localPosition.y;  // lane 0's line
    float nearest = 1e9f;
    for (const auto& group : obstacles) {
        if (!group) continue;
        for (const auto& item : group->objects) {
            if (!item || !item->activeInHierarchy() || item->tag != "Bale") continue;
            const Vec3 bale = item->position();
            const float ahead = bale.x - at.x;
            // One lane height below the middle line gives -1. Bales within half a lane of that
            // line need no swipe and are passed over.
            const float lane = (bale.y - trackY) / MG5S2RabbitManager::kLaneHeight;
            if (ahead > 1 && ahead < nearest && std::fabs(lane) > 0.5f)
                nearest = ahead, towards = lane > 0 ? 1 : -1;
        }
    }
    return towards;
}

void MG5S2Manager::RefreshTask() {
    for (size_t i = 0; i < tasks.size(); ++i)
        if (SpriteRenderer* icon = tasks[i].get()) icon->enabled = static_cast<int>(i) < _baleLeft;
}

void MG5S2Manager::Refresh(int bales) {
    if (isGameOver) return;  // a run that ends after the win delivers nothing more
    // May fall below zero: 2 left and 3 delivered give -1, which turns all icons off and wins.
    _baleLeft -= bales;
    RefreshTask();
    if (bales > 0)
        if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(delivered);
    if (_baleLeft <= 0) {
        StartRoutine(Win());
        return;
    }
    for (const auto& group : obstacles)
        if (MG5S2ObstacleManager* g = group.get()) g->GenerateObject();
    if (MG5S2SapiManager* cow = sapi.get()) {
        cow->object().SetActive(true);
        cow->ResetPos();
    }
    if (MG5S2RabbitManager* runner = rabbit.get()) runner->Refresh();
}

Routine MG5S2Manager::Win() {
    isGameOver = true;
    GiveHint(false);
    if (Object* party = confetti.get()) party->SetActive(true);
    if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(win);
    if (MG5S2RabbitManager* runner = rabbit.get()) runner->Win();
    co_await Wait{kWinSeconds};
    if (GameManager* gm = GameManager::instance.get()) gm->ReturnToMenu();
}

}  // namespace farm
