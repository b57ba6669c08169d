// BouncedDurian: a durian that bounced off the rabbit's head, as a picture only. It flies off
// in a little arc away from the rabbit, spinning, fades and is gone; it has no collider and
// no tag, so nothing catches or counts it.
#pragma once

#include "Component.h"
#include "Vec2.h"

namespace farm {

class BouncedDurian : public ComponentOf<BouncedDurian> {
public:
    static constexpr float kSeconds = 0.7f;
    static constexpr float kFadeFrom = 0.45f;
    static constexpr Vec2 kLaunch{3.5f, 5};  // world units per second, away from the rabbit and up
    static constexpr float kGravity = 14;
    static constexpr float kSpin = 540;  // degrees per second

    float away = 1;  // +1 to the right of the rabbit, -1 to the left

    void OnStart() override;
    void Update() override;

private:
    Vec2 _velocity;
    float _age = 0;
    float _turn = 0;
};

}  // namespace farm
