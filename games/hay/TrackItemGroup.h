// TrackItemGroup: a group of alternative track items (a bale or a stone in one lane or
// another); each run shows one of the group's first three children, picked at random.
#pragma once

#include <vector>

#include "Component.h"

namespace farm {

class TrackItemGroup : public ComponentOf<TrackItemGroup> {
public:
    std::vector<Handle<Object>> objects;

    void OnStart() override;
    void GenerateObject();
};

}  // namespace farm
