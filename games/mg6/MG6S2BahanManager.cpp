/*
 * Lets an ingredient be dragged to the bowl, pours it there and brings it home. A release over the
 * bowl starts the pouring animation; BackAndDisable then ends the pour, sends the ingredient back
 * and moves the stage to its next step, which passes the turn on. A release elsewhere puts it
 * straight back.
 */
#include "MG6S2BahanManager.h"

#include "MG6S2Drag.h"
#include "MG6S2Manager.h"
#include "MillNames.h"
#include "Sfx.h"

namespace farm {

void MG6S2BahanManager::OnStart() {
    _anim = GetComponent<Animator>();
    _sr = GetComponent<SpriteRenderer>();
}

const OperationTable& MG6S2BahanManager::Operations() const {
    static const OperationTable table = {Op(millnames::kPlaySfxOp, &MG6S2BahanManager::PlaySFX),
                                         Op(millnames::kBackAndDisableOp, &MG6S2BahanManager::BackAndDisable),
                                         Op(millnames::kResetSpriteOp, &MG6S2BahanManager::ResetSprite)};
    return table;
}

void MG6S2BahanManager::OnPointerDown() {
    // Taken out of the bowl mid-pour, it would stop pouring tilted, its stream showing.
    if (_isPouring) return;
    // The animator stays off during the drag and is switched on again for the pour.
    if (Animator* anim = _anim.get()) anim->enabled = false;
    if (SpriteRenderer* sr = _sr.get()) {
        _initOrder = sr->sortingOrder;
        sr->sortingOrder = kDraggedOrder;
    }
    _drag.Begin(object());
}

void MG6S2BahanManager::Update() {
    FollowClamped(_drag, object());
}

void MG6S2BahanManager::OnPointerUp() {
    if (!_drag.active()) return;
    _drag.End();
    if (SpriteRenderer* sr = _sr.get()) sr->sortingOrder = _initOrder;
    if (!_bowl.over()) {
        PlaceAt(object(), _drag.home());
        return;
    }
    PlaceAt(object(), _bowl.point());
    // Blocks a new grab until BackAndDisable clears it, so the home point BackAndDisable reads
    // from the drag isn't replaced by the bowl position.
    _isPouring = true;
    if (Animator* anim = _anim.get()) {
        anim->enabled = true;
        anim->Play(object().tag == millnames::kEggTag ? millnames::kCrackEggState : millnames::kPourState, 0);
    }
}

void MG6S2BahanManager::OnTriggerEnter(Collider& other) {
    _bowl.Enter(other);
}

void MG6S2BahanManager::OnTriggerExit(Collider& other) {
    _bowl.Exit(other);
}

void MG6S2BahanManager::PlaySFX() {
    if (!sfx.empty()) PlaySfx(sfx);
}

void MG6S2BahanManager::BackAndDisable() {
    _isPouring = false;
    // The second sprite is the look after pouring; ResetSprite returns to the first when a new
    // round starts.
    if (SpriteRenderer* sr = _sr.get(); sr && sprite.size() > 1) sr->sprite = sprite[1];
    StartRoutine(GoBackTo(&object(), _drag.home()));
    if (MG6S2Manager* stage = MG6S2Manager::instance.get()) stage->NextStep();
    StopSfx();
}

void MG6S2BahanManager::ResetSprite() {
    if (SpriteRenderer* sr = _sr.get(); sr && !sprite.empty()) sr->sprite = sprite[0];
}

}  // namespace farm
