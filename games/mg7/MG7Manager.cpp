/*
 * Keeps the lanes filled with cows, counts the feeds and ends the stage. FixedUpdate spawns a cow
 * wherever a lane's handle is empty, so nobody has to ask for a replacement. AddScore clears one
 * marker a feed and, at kFeedsToWin, raises _isGameOver, which stops both spawning and scoring,
 * then starts the win and sends the cows back.
 */
#include "MG7Manager.h"

#include <utility>

#include "Animator.h"
#include "CowsNames.h"
#include "Engine.h"
#include "MG7Movement.h"
#include "MG7SapiManager.h"
#include "Stage.h"

namespace farm {

void MG7Manager::OnCreate() {
    PublishManager(instance, *this);
}

void MG7Manager::OnStart() {
    StartStage();
    _isGameOver = false;
    _score = 0;
}

void MG7Manager::FixedUpdate() {
    if (_isGameOver) return;
    for (int lane = 1; lane <= kLanes; ++lane)
        if (!*LaneSlot(lane)) SpawnSapi(lane);
}

// Lanes count from 1; a number outside the cases gives null, which SapiOf and SpawnSapi check for.
const Handle<Object>* MG7Manager::LaneSlot(int lane) const {
    switch (lane) {
        case 1:
            return &_sapi1;
        case 2:
            return &_sapi2;
        case 3:
            return &_sapi3;
        default:
            return nullptr;
    }
}

Handle<Object>* MG7Manager::LaneSlot(int lane) {
    return const_cast<Handle<Object>*>(std::as_const(*this).LaneSlot(lane));
}

Object* MG7Manager::SapiOf(int lane) const {
    const Handle<Object>* slot = LaneSlot(lane);
    return slot ? slot->get() : nullptr;
}

void MG7Manager::SpawnSapi(int lane) {
    Handle<Object>* slot = LaneSlot(lane);
    const Object* sapi = pfbSapi.get();
    // A lane with no entry in lanes stays empty, and FixedUpdate asks again at the next step.
    if (!slot || !sapi || lane > static_cast<int>(lanes.size())) return;
    Object* laneObject = lanes[lane - 1].get();
    const int side = engine().random().Range(0, 2);
    Object* spawnPoint = laneObject ? laneObject->GetChild(side) : nullptr;
    if (!spawnPoint) return;

    // The cow hangs under the spawn point, itself a child of the lane: MG7Movement::AimedLane
    // climbs these two parents to read the lane's number from its name.
    Object& cow = engine().Instantiate(*sapi, spawnPoint);
    *slot = &cow;
    if (auto* renderer = cow.GetComponent<SpriteRenderer>()) renderer->sortingOrder = kLaneOrder[lane - 1];
    const float scale = kLaneScale[lane - 1];
    cow.localScale = {scale, scale, scale};
    if (auto* manager = cow.GetComponent<MG7SapiManager>()) {
        manager->isOnLeft = side == 1;
        manager->Starting();
    }
}

void MG7Manager::AddScore() {
    if (_isGameOver) return;
    ClearNextMarker();
    ++_score;
    if (_score < kFeedsToWin) return;
    // Raised before ForceReturn, so a feed reported from now on is not counted and the emptied
    // lanes are not refilled.
    _isGameOver = true;
    StartRoutine(Win());
    for (MG7SapiManager* cow : engine().FindAll<MG7SapiManager>()) cow->ForceReturn();
}

void MG7Manager::ClearNextMarker() {
    for (const Handle<Object>& point : targetPoints) {
        Object* marker = point.get();
        auto* renderer = marker ? marker->GetComponent<SpriteRenderer>() : nullptr;
        if (!renderer || renderer->sprite.empty()) continue;
        // The empty sprite itself marks a point as done. The first feed empties point 0; the next
        // one skips it and empties point 1.
        renderer->sprite = {};
        // The cleared slot shows what is behind it with a little pop, so the child sees it count.
        if (auto* anim = marker->GetComponent<Animator>()) anim->Play(cows::kMarkerDoneState);
        return;
    }
}

Routine MG7Manager::Win() {
    const Handle<MG7Movement> rabbit = RM;
    return PlayWin({.confetti = _confetti,
                    .sound = win,
                    .cheer =
                        [rabbit] {
                            if (MG7Movement* r = rabbit.get()) r->Win();
                        },
                    .hold = kWinSeconds,
                    .exit = StageExit::BackToSelectMenu});
}

}  // namespace farm
