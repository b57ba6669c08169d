// TrackCow: the cow standing on the track, in a random lane each run.
#pragma once

#include "Component.h"

namespace farm {

class TrackCow : public ComponentOf<TrackCow> {
public:
    int lane = 0;

    void OnStart() override { ResetPos(); }
    void ResetPos();
};

}  // namespace farm
