// MillCow: the cow beside the mill. A tap makes it moo and toss its head; taps during
// the two seconds of its reaction are let be.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"

namespace farm {

class MillCow : public ComponentOf<MillCow> {
public:
    static constexpr double kReactSeconds = 2;

    Handle<Animator> anim;
    AudioClip moo;

    void OnCreate() override;
    void OnStart() override { _isReacting = false; }
    void OnPointerDown() override;
    bool isReacting() const { return _isReacting; }

private:
    Routine PlayMoo();

    bool _isReacting = false;
};

}  // namespace farm
