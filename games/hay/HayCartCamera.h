// HayCartCamera: keeps the run's camera level with the running rabbit, a little ahead of it,
// so the child sees what comes in every lane.
#pragma once

#include "Component.h"

namespace farm {

class HayCartCamera : public ComponentOf<HayCartCamera> {
public:
    Handle<Object> target;
    float ahead = 5;

    void OnStart() override { Update(); }
    void Update() override;
};

}  // namespace farm
