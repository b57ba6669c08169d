// MG5S2SapiManager: the cow standing on the track, in a random lane each run.
#pragma once

#include "Component.h"

namespace farm {

class MG5S2SapiManager : public ComponentOf<MG5S2SapiManager> {
public:
    int lane = 0;

    void OnStart() override { ResetPos(); }
    void ResetPos();
};

}  // namespace farm
