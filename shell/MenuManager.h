// MenuManager: opens the app manager's transition overlay when the level-select scene starts.
// A menu nobody touches comes to rest as every scene does (RestWatch): its buttons and its
// rabbit are idle loops.
#pragma once

#include "Component.h"

namespace farm {

class MenuManager : public ComponentOf<MenuManager> {
public:
    void OnStart() override;
};

}  // namespace farm
