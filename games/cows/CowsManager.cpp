/*
 * Keeps the lanes filled and counts the feeds up to the win. Each fixed step puts a cow into any
 * lane whose handle is empty, and a cow that eats calls AddScore, which clears a marker and raises
 * the score together. The last feed sets _isGameOver, which stops both refilling and scoring, then
 * starts the win routine and sends the remaining cows out.
 */
#include "CowsManager.h"

#include <utility>

#include "Animator.h"
#include "CowWalker.h"
#include "CowsNames.h"
#include "Engine.h"
#include "Stage.h"
#include "ThrowingRabbit.h"

namespace farm {

void CowsManager::OnCreate() {
    PublishManager(instance, *this);
}

void CowsManager::OnStart() {
    StartStage();
    _isGameOver = false;
    _score = 0;
}

void CowsManager::FixedUpdate() {
    if (_isGameOver) return;
    for (int lane = 1; lane <= kLanes; ++lane)
        if (!*LaneSlot(lane)) SpawnCow(lane);
}

const Handle<Object>* CowsManager::LaneSlot(int lane) const {
    switch (lane) {
        case 1:
            return &_cow1;
        case 2:
            return &_cow2;
        case 3:
            return &_cow3;
        default:
            return nullptr;
    }
}

Handle<Object>* CowsManager::LaneSlot(int lane) {
    return const_cast<Handle<Object>*>(std::as_const(*this).LaneSlot(lane));
}

Object* CowsManager::CowOf(int lane) const {
    const Handle<Object>* slot = LaneSlot(lane);
    return slot ? slot->get() : nullptr;
}

void CowsManager::SpawnCow(int lane) {
    Handle<Object>* slot = LaneSlot(lane);
    const Object* prototype = cowTemplate.get();
    // An empty slot pointer means a lane outside 1 to 3, so this also guards the lane tables
    // indexed below.
    if (!slot || !prototype || lane > static_cast<int>(lanes.size())) return;
    Object* laneObject = lanes[lane - 1].get();
    // Draws 0 or 1, matching the lane's children: 0 is the right end, 1 the left.
    const int side = engine().random().Range(0, 2);
    Object* spawnPoint = laneObject ? laneObject->GetChild(side) : nullptr;
    if (!spawnPoint) return;

    Object& cow = engine().Instantiate(*prototype, spawnPoint);
    *slot = &cow;
    if (auto* renderer = cow.GetComponent<SpriteRenderer>()) renderer->sortingOrder = kLaneOrder[lane - 1];
    // All of it at its lane's depth, the twinkle over an eating cow too: a nearer lane's cow
    // covers the whole of a farther one, and no part of a cow comes over the rabbit.
    for (SpriteRenderer* part : cow.GetComponentsInChildren<SpriteRenderer>(true))
        part->sortingOrder = kLaneOrder[lane - 1];
    // The trigger scales with the cow: in lane 2 it sits 0.45 * 0.85 = 0.3825 above the lane's
    // line at -1.3825, so its centre is at -1.
    const float scale = kLaneScale[lane - 1];
    cow.localScale = {scale, scale, scale};
    if (auto* manager = cow.GetComponent<CowWalker>()) {
        // Set before Starting, since the entry takes its facing and direction from it.
        manager->isOnLeft = side == 1;
        manager->Starting();
    }
}

void CowsManager::AddScore() {
    if (_isGameOver) return;
    ClearNextMarker();
    ++_score;
    if (_score < kFeedsToWin) return;
    // Set before the cows are sent off, so that no lane they empty is filled again.
    _isGameOver = true;
    StartRoutine(Win());
    for (CowWalker* cow : engine().FindAll<CowWalker>()) cow->ForceReturn();
}

void CowsManager::ClearNextMarker() {
    for (const Handle<Object>& point : targetPoints) {
        Object* marker = point.get();
        auto* renderer = marker ? marker->GetComponent<SpriteRenderer>() : nullptr;
        // Skips markers already cleared, so each call empties the first one in the list that still
        // has a picture.
        if (!renderer || renderer->sprite.empty()) continue;
        renderer->sprite = {};
        // The cleared slot shows what is behind it with a little pop, so the child sees it count.
        if (auto* anim = marker->GetComponent<Animator>()) anim->Play(cows::kMarkerDoneState);
        return;
    }
}

Routine CowsManager::Win() {
    // The cheer captures a copy of the handle and looks the rabbit up when it runs, so a rabbit
    // gone by then is skipped.
    const Handle<ThrowingRabbit> thrower = rabbit;
    return PlayWin({.confetti = confetti,
                    .sound = win,
                    .cheer =
                        [thrower] {
                            if (ThrowingRabbit* r = thrower.get()) r->Win();
                        },
                    .hold = kWinSeconds,
                    .exit = StageExit::BackToSelectMenu});
}

}  // namespace farm
