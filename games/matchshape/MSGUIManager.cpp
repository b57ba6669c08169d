/*
 * Stores the created component in the static handle for lookup.
 */
#include "MSGUIManager.h"

namespace farm {

void MSGUIManager::OnCreate() {
    instance = this;
}

}  // namespace farm
