/*
 * Lets the child drag the mixer and counts the time it runs in the bowl. Touching the bowl during
 * a drag sets the animator's mixing flag; Update reads that flag, keeps the mixer inside the bowl
 * and adds to the timer. Letting go ends the hold but keeps the time, while reaching 5 s calls
 * BackAndDisable, which resets it and moves the bread stage on.
 */
#include "HandMixer.h"

#include <algorithm>

#include "BreadBakingManager.h"
#include "Collider.h"
#include "Engine.h"
#include "KitchenDrag.h"
#include "MillNames.h"
#include "Sfx.h"

namespace farm {

void HandMixer::OnStart() {
    _anim = GetComponent<Animator>();
    _sr = GetComponent<SpriteRenderer>();
}

const OperationTable& HandMixer::Operations() const {
    static const OperationTable table = {Op(millnames::kBackAndDisableOp, &HandMixer::BackAndDisable)};
    return table;
}

bool HandMixer::isMixing() const {
    const Animator* anim = _anim.get();
    return anim && anim->GetBool(millnames::kMixingParam);
}

void HandMixer::SetMixing(bool mixing) {
    if (Animator* anim = _anim.get()) anim->SetBool(millnames::kMixingParam, mixing);
}

// The beaters are a picture of their own under the body: the mask applies to both.
void HandMixer::Masked(bool masked) {
    for (SpriteRenderer* r : object().GetComponentsInChildren<SpriteRenderer>(true))
        r->maskInteraction = masked ? MaskInteraction::VisibleOutsideMask : MaskInteraction::None;
}

void HandMixer::SetOrder(int order) {
    // The body takes the given order and its other pictures one less: 10 and 9 while dragged, 6
    // and 5 at rest.
    for (SpriteRenderer* r : object().GetComponentsInChildren<SpriteRenderer>(true))
        r->sortingOrder = order + (r == _sr.get() ? 0 : -1);
}

void HandMixer::OnPointerDown() {
    _drag.Begin(object());
    SetOrder(kDraggedOrder);
}

void HandMixer::OnTriggerEnter(Collider& other) {
    // The drag is over before GoBackTo moves the mixer home, so brushing the bowl on the way does
    // not start it.
    if (!_drag.active() || other.tag() != millnames::kBowlTag) return;
    SetMixing(true);
    Masked(true);
    PlaySfx(sfx);
}

void HandMixer::OnTriggerExit(Collider& other) {
    if (!_drag.active() || other.tag() != millnames::kBowlTag) return;
    SetMixing(false);
    Masked(false);
    StopSfx();
}

void HandMixer::Update() {
    if (!_drag.active()) return;
    FollowClamped(_drag, object());
    if (!isMixing()) return;
    // Overrides the finger: with it at x = 1 the mixer still stops at -1.75, its height fixed at
    // 0.
    PlaceAt(object(), {std::clamp(object().position().x, kBowlLeft, kBowlRight), 0});
    _mixTimer += static_cast<float>(engine().deltaTime());
    BreadBakingManager* stage = BreadBakingManager::instance.get();
    // Longest time first, or the 2 s test would catch the later stages too.
    if (_mixTimer >= kMixSeconds) {
        BackAndDisable();
    } else if (_mixTimer >= kNearlyMixed) {
        if (stage) stage->SetBowl(6);
    } else if (_mixTimer >= kHalfMixed) {
        if (stage) stage->SetBowl(5);
    }
}

void HandMixer::OnPointerUp() {
    Masked(false);
    PlaceAt(object(), _drag.home());
    _drag.End();
    SetMixing(false);
    SetOrder(kRestOrder);
    StopSfx();
}

void HandMixer::BackAndDisable() {
    Masked(false);
    _mixTimer = 0;
    _drag.End();
    SetMixing(false);
    StartRoutine(GoBackTo(&object(), _drag.home()));
    if (BreadBakingManager* stage = BreadBakingManager::instance.get()) stage->NextStep();
}

}  // namespace farm
