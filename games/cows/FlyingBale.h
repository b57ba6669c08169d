// FlyingBale: a thrown bale of the cow-feeding game. It flies up and away from the
// rabbit into the lane it was thrown at, shrinking with the distance, and only at the end of
// its fall can it land on a cow; a bale that finds no cow drops into the grass.
#pragma once

#include "Assets.h"
#include "Component.h"

namespace farm {

class FlyingBale : public ComponentOf<FlyingBale> {
public:
    static constexpr double kPhaseSeconds = 0.5;
    static constexpr double kLandSeconds = 0.1;
    static constexpr int kFallOrder = 5;

    // Where the flight of each lane rises to and falls to, and how large the bale is there.
    struct Path {
        float riseY, fallY, riseScale, fallScale;
    };
    static Path PathOf(int lane);

    AudioClip miss;  // the bale dropping into the grass

    void OnStart() override;
    void Starting(int lane);

private:
    Routine DropAnim(int lane);
};

}  // namespace farm
