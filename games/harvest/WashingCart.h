// WashingCart: the washing cart. It takes the fruit dropped on it, turns scrubbing into
// clean spots (one per full second of rubbing that really moves over the cart), hands the
// clean fruit back, and shows a swipe hint when the child stops. The fruit lands in the water
// with a splash, the cart rattles as the rubbing starts, and the clean fruit sparkles.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Collider.h"
#include "Component.h"
#include "DirtyFruit.h"
#include "HintHand.h"
#include "IdleWatch.h"
#include "Vec3.h"

namespace farm {

class WashingCart : public ComponentOf<WashingCart> {
public:
    static inline Handle<WashingCart> instance;

    Handle<Object> hintPoint;
    Handle<Object> fruitPoint;
    Handle<Object> swipeHint;  // template
    AudioClip scrubSound;
    AudioClip splash;  // a fruit let down into the washing water
    AudioClip rattle;  // the cart starting to shake under the scrubbing
    AudioClip clean;   // the last spot gone
    float timer = 0;
    int phase = 0;
    Handle<Collider> col;
    Vec3 oldPos;
    double strokeAt = 0;  // when the last stroke counted (or the finger came down)

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    const OperationTable& Operations() const override;

    void HoldFruit(DirtyFruit& fruit);
    void ReleaseFruit();
    void EnableCollider();
    bool IsPointerOnCart() const;
    void PlaySFX();
    void StopSFX();

private:
    void WatchIdle();
    void Shake(bool on);

    IdleWatch _idle;
    Handle<DirtyFruit> _fruit;
    Handle<Animator> _anim;
    HintHand _currHint;
    bool _shaking = false;
    double _rattledAt = -1e9;
};

}  // namespace farm
