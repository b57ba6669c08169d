// SkeletonMenuManager: a fruit tree on the menu. Every tap shakes it, and a tree that bears
// fruit drops a randomly chosen one half a second later.
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"

namespace farm {

class SkeletonMenuManager : public ComponentOf<SkeletonMenuManager> {
public:
    std::vector<Sprite> buahs;

    void OnPointerDown() override { StartRoutine(Goyang()); }

private:
    Routine Goyang();
};

}  // namespace farm
