// MenuManager: opens the app manager's transition overlay when the level-select scene starts.
#pragma once

#include "Component.h"

namespace farm {

class MenuManager : public ComponentOf<MenuManager> {
public:
    void OnStart() override;
};

}  // namespace farm
