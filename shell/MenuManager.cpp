/*
 * Calls CutOut on the GameManager, which must exist before OnStart runs.
 */
#include "MenuManager.h"

#include "GameManager.h"

namespace farm {

void MenuManager::OnStart() {
    GameManager::instance->CutOut();
}

}  // namespace farm
