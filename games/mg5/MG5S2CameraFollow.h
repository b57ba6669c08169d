// MG5S2CameraFollow: keeps the run's camera level with the running rabbit, a little ahead of it,
// so the child sees what comes in every lane.
#pragma once

#include "Component.h"

namespace farm {

class MG5S2CameraFollow : public ComponentOf<MG5S2CameraFollow> {
public:
    Handle<Object> target;
    float ahead = 5;

    void OnStart() override { Update(); }
    void Update() override;
};

}  // namespace farm
