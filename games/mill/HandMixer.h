// HandMixer: the hand mixer. Dragged into the bowl it starts whirring ("isMixing")
// and from then on slides only sideways inside the bowl while held; its beaters show inside
// the bowl (drawn only outside the bowl's front-wall mask). Five seconds of mixing in all,
// over as many holds as the child likes, make the dough; the bowl shows it coming together at
// 2 s and 4 s. Let go, the mixer hangs back on its hook at once.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "Pointer.h"
#include "SpriteRenderer.h"

namespace farm {

class HandMixer : public ComponentOf<HandMixer> {
public:
    static constexpr float kMixSeconds = 5, kHalfMixed = 2, kNearlyMixed = 4;
    static constexpr float kBowlLeft = -3.6f, kBowlRight = -1.75f;
    static constexpr int kDraggedOrder = 10, kRestOrder = 6;

    AudioClip sfx;

    void OnStart() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    const OperationTable& Operations() const override;

    void BackAndDisable();

    bool isDragging() const { return _drag.active(); }
    bool isMixing() const;
    float mixTimer() const { return _mixTimer; }

private:
    void SetMixing(bool mixing);
    void Masked(bool masked);
    void SetOrder(int order);

    FollowDrag _drag;
    Handle<Animator> _anim;
    Handle<SpriteRenderer> _sr;
    float _mixTimer = 0;
};

}  // namespace farm
