/*
 * Opens the overlay on start, then measures how long input has been idle and tells the menu's
 * animators when calm begins or ends.
 */
#include "MenuManager.h"

#include "Animator.h"
#include "Engine.h"
#include "GameManager.h"
#include "SceneParts.h"

namespace farm {

void MenuManager::OnStart() {
    GameManager::instance->CutOut();
}

void MenuManager::Update() {
    Engine& e = engine();
    _idle = e.input().AnyHeld() ? 0 : _idle + static_cast<float>(e.deltaTime());
    const bool calm = _idle >= kCalmAfterSeconds;
    // Acting only on a change avoids searching for every animator each frame.
    if (calm != _calm) SetCalm(calm);
}

void MenuManager::SetCalm(bool calm) {
    _calm = calm;
    const Scene* menu = object().scene();
    for (Animator* animator : engine().FindAll<Animator>())
        if (animator->object().scene() == menu) animator->SetBool(kCalmParameter, calm);
}

}  // namespace farm
