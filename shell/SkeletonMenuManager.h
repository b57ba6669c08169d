// SkeletonMenuManager: a fruit tree on the menu. Every tap shakes it with a rustle of leaves,
// and a tree that bears fruit drops a randomly chosen one half a second later, which lands on
// the grass with a bounce.
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"

namespace farm {

class SkeletonMenuManager : public ComponentOf<SkeletonMenuManager> {
public:
    std::vector<Sprite> buahs;
    AudioClip rustle, bounce;
    static constexpr double kFallSeconds = 0.45;  // from the crown to the grass (the fall clip)

    void OnPointerDown() override { StartRoutine(Goyang()); }

private:
    Routine Goyang();
};

}  // namespace farm
