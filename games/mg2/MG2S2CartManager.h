// MG2S2CartManager: the washing cart. It takes the fruit dropped on it, turns scrubbing into
// clean spots (one per full second of rubbing that really moves over the cart), hands the
// clean fruit back, and shows a swipe hint when the child stops. The fruit lands in the water
// with a splash, the cart rattles as the rubbing starts, and the clean fruit sparkles.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Collider.h"
#include "Component.h"
#include "HintHand.h"
#include "IdleWatch.h"
#include "MG2S2BuahManager.h"
#include "Vec3.h"

namespace farm {

class MG2S2CartManager : public ComponentOf<MG2S2CartManager> {
public:
    static inline Handle<MG2S2CartManager> instance;

    Handle<Object> HintPoint;
    Handle<Object> FruitPoint;
    Handle<Object> _hintSwipe;  // template
    AudioClip gosok;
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

    void HoldFruit(MG2S2BuahManager& buah);
    void UnbindBuah();
    void EnableCollider();
    bool isDragOnCollider() const;
    void PlaySFX();
    void StopSFX();

private:
    void CheckAFK();
    void Shake(bool on);

    IdleWatch _idle;
    Handle<MG2S2BuahManager> _bm;
    Handle<Animator> _anim;
    HintHand _currHint;
    bool _shaking = false;
    double _rattledAt = -1e9;
};

}  // namespace farm
