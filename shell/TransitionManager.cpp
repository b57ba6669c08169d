#include "TransitionManager.h"

#include "GameManager.h"

namespace farm {

void TransitionManager::OnStart() {
    _anim = GetComponent<Animator>();
    if (_anim) _anim->Play("CutOut");
}

const OperationTable& TransitionManager::Operations() const {
    static const OperationTable table = {Op("ChangeScene", &TransitionManager::ChangeScene)};
    return table;
}

// A second tap on the start button while the overlay closes changes nothing.
void TransitionManager::ChangeScene(std::string scene) {
    if (_changing) return;
    _changing = true;
    StartRoutine(Transition(std::move(scene)));
}

Routine TransitionManager::Transition(std::string scene) {
    if (_anim) _anim->Play("CutIn");
    co_await Wait{kCloseSeconds};
    GameManager::instance->LoadScene(scene);
}

}  // namespace farm
