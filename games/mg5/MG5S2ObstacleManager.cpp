/*
 * Gathers its children once at the start, then hides them all and shows one picked at random,
 * again on each later GenerateObject call.
 */
#include "MG5S2ObstacleManager.h"

#include <algorithm>

#include "Engine.h"

namespace farm {

void MG5S2ObstacleManager::OnStart() {
    for (Object* child : object().children()) objects.emplace_back(child);
    GenerateObject();
}

void MG5S2ObstacleManager::GenerateObject() {
    for (const auto& item : objects)
        if (item) item->SetActive(false);
    // A group of two picks between those two; an empty group shows nothing.
    const int choices = std::min(3, object().childCount());
    if (choices == 0) return;
    object().GetChild(engine().random().Range(0, choices))->SetActive(true);
}

}  // namespace farm
