#include "MG10RabbitManager.h"

namespace farm {

void MG10RabbitManager::OnStart() {
    _animator = GetComponent<Animator>();
}

const OperationTable& MG10RabbitManager::Operations() const {
    static const OperationTable table = {Op("PlayHappy", &MG10RabbitManager::PlayHappy),
                                         Op("PlaySad", &MG10RabbitManager::PlaySad),
                                         Op("PlayWin", &MG10RabbitManager::PlayWin)};
    return table;
}

void MG10RabbitManager::Play(const char* state) {
    // A reaction that comes again while it still plays starts over, so each dish gets its answer.
    if (Animator* animator = _animator.get()) animator->Play(state, 0);
}

}  // namespace farm
