// MG5S2ObstacleManager: a group of alternative track items (a bale or a stone in one lane or
// another); each run shows one of the group's first three children, picked at random.
#pragma once

#include <vector>

#include "Component.h"

namespace farm {

class MG5S2ObstacleManager : public ComponentOf<MG5S2ObstacleManager> {
public:
    std::vector<Handle<Object>> objects;

    void OnStart() override;
    void GenerateObject();
};

}  // namespace farm
