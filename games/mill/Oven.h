// Oven: the bread stage's oven. The dough put in, its door closes ("isBaking" on the animator)
// and, once shut (the closing animation calls StartTimer), the bake runs while the progress
// mask slides left; at its end the oven rings, shows the check mark and can be tapped. A tap
// opens it ("isBaking" off); once open (the opening animation calls ServeBread) the bread
// comes out. A tap at any other time does nothing.
//
// The door is drawn over the dough while the oven is shut (sorting layer "Basket") and with
// the rest once open ("Default").
#pragma once

#include <string>

#include "Animator.h"
#include "Assets.h"
#include "Collider.h"
#include "Component.h"
#include "SpriteRenderer.h"

namespace farm {

// The sorting layers of the bread stage, by name.
inline constexpr int kLayerDefault = 0, kLayerBasket = 1, kLayerHint = 2;
int SortingLayer(const std::string& name);

class Oven : public ComponentOf<Oven> {
public:
    static constexpr float kMaskDoneX = -6.6f;

    Handle<Object> breadPoint;
    Handle<Object> bubbleMask;
    AudioClip ring;
    AudioClip door;  // the door shutting and opening; may be none
    Handle<SpriteRenderer> checkMark;
    Handle<SpriteRenderer> doorPicture;
    bool isDone = false;
    bool isBaking = false;

    void OnStart() override;
    void Update() override;
    void OnPointerUp() override;
    const OperationTable& Operations() const override;

    void Bake();
    void StartTimer() { isBaking = true; }
    void ServeBread();

    // Shut, or opening or closing: from the dough going in to the bread coming out.
    bool isBusy() const;

private:
    void SetDoorLayer(const char* layer);

    Handle<Animator> _anim;
    Handle<Collider> _col;
    Vec3 _maskInitPos;
};

}  // namespace farm
