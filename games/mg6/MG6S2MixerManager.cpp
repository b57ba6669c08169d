/*
 * Lets the child carry the mixer over the bowl and counts how long it mixes there. A press begins
 * the drag; entering the bowl's trigger starts the mixing and leaving it stops it, while Update
 * adds up the time and changes the bowl's picture on the way. At kMixSeconds the mixer is sent
 * home and the stage moves on. The animator's mixing flag is what isMixing reads, so both ways out
 * of a drag clear it.
 */
#include "MG6S2MixerManager.h"

#include <algorithm>

#include "Collider.h"
#include "Engine.h"
#include "MG6S2Drag.h"
#include "MG6S2Manager.h"
#include "MillNames.h"
#include "Sfx.h"

namespace farm {

void MG6S2MixerManager::OnStart() {
    _anim = GetComponent<Animator>();
    _sr = GetComponent<SpriteRenderer>();
}

const OperationTable& MG6S2MixerManager::Operations() const {
    static const OperationTable table = {
        Op(millnames::kBackAndDisableOp, &MG6S2MixerManager::BackAndDisable)};
    return table;
}

bool MG6S2MixerManager::isMixing() const {
    const Animator* anim = _anim.get();
    return anim && anim->GetBool(millnames::kMixingParam);
}

void MG6S2MixerManager::SetMixing(bool mixing) {
    if (Animator* anim = _anim.get()) anim->SetBool(millnames::kMixingParam, mixing);
}

// The beaters are a picture of their own under the body: the mask applies to both.
void MG6S2MixerManager::Masked(bool masked) {
    for (SpriteRenderer* r : object().GetComponentsInChildren<SpriteRenderer>(true))
        r->maskInteraction = masked ? MaskInteraction::VisibleOutsideMask : MaskInteraction::None;
}

void MG6S2MixerManager::SetOrder(int order) {
    // The body gets the order itself and the other pictures one less, so the beaters stay just
    // behind it both at rest and in the hand.
    for (SpriteRenderer* r : object().GetComponentsInChildren<SpriteRenderer>(true))
        r->sortingOrder = order + (r == _sr.get() ? 0 : -1);
}

void MG6S2MixerManager::OnPointerDown() {
    _drag.Begin(object());
    SetOrder(kDraggedOrder);
}

void MG6S2MixerManager::OnTriggerEnter(Collider& other) {
    if (!_drag.active() || other.tag() != millnames::kBowlTag) return;
    SetMixing(true);
    Masked(true);
    PlaySfx(sfx);
}

void MG6S2MixerManager::OnTriggerExit(Collider& other) {
    if (!_drag.active() || other.tag() != millnames::kBowlTag) return;
    SetMixing(false);
    Masked(false);
    StopSfx();
}

void MG6S2MixerManager::Update() {
    if (!_drag.active()) return;
    FollowClamped(_drag, object());
    if (!isMixing()) return;
    // While mixing, this overrides the place FollowClamped just gave: y is held at 0 and x between
    // the bowl's sides.
    PlaceAt(object(), {std::clamp(object().position().x, kBowlLeft, kBowlRight), 0});
    _mixTimer += static_cast<float>(engine().deltaTime());
    MG6S2Manager* stage = MG6S2Manager::instance.get();
    // The longest time is tested first, since a timer past kMixSeconds is past the lower marks
    // too.
    if (_mixTimer >= kMixSeconds) {
        BackAndDisable();
    } else if (_mixTimer >= kNearlyMixed) {
        if (stage) stage->SetMangkok(6);
    } else if (_mixTimer >= kHalfMixed) {
        if (stage) stage->SetMangkok(5);
    }
}

void MG6S2MixerManager::OnPointerUp() {
    // _mixTimer is kept here, so after an early release the next drag goes on from the time
    // already mixed.
    Masked(false);
    PlaceAt(object(), _drag.home());
    _drag.End();
    SetMixing(false);
    SetOrder(kRestOrder);
    StopSfx();
}

void MG6S2MixerManager::BackAndDisable() {
    Masked(false);
    _mixTimer = 0;
    _drag.End();
    SetMixing(false);
    StartRoutine(GoBackTo(&object(), _drag.home()));
    if (MG6S2Manager* stage = MG6S2Manager::instance.get()) stage->NextStep();
}

}  // namespace farm
