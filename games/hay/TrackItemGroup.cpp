/*
 * Caches the group's children, hides them all, then shows one picked at random.
 */
#include "TrackItemGroup.h"

#include <algorithm>

#include "Engine.h"

namespace farm {

void TrackItemGroup::OnStart() {
    for (Object* child : object().children()) objects.emplace_back(child);
    GenerateObject();
}

void TrackItemGroup::GenerateObject() {
    for (const auto& item : objects)
        if (item) item->SetActive(false);
    // Children past the third are never picked; an empty group returns first.
    const int choices = std::min(3, object().childCount());
    if (choices == 0) return;
    object().GetChild(engine().random().Range(0, choices))->SetActive(true);
}

}  // namespace farm
