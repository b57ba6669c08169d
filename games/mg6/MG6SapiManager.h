// MG6SapiManager: the cow beside the mill. A tap makes it moo and toss its head; taps during
// the two seconds of its reaction are let be.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"

namespace farm {

class MG6SapiManager : public ComponentOf<MG6SapiManager> {
public:
    static constexpr double kReactSeconds = 2;

    Handle<Animator> _anim;
    AudioClip moo;

    void OnCreate() override;
    void OnStart() override { _isAngwy = false; }
    void OnPointerDown() override;
    bool isAngwy() const { return _isAngwy; }

private:
    Routine playAngwy();

    bool _isAngwy = false;
};

}  // namespace farm
