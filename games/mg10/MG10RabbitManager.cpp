#include "MG10RabbitManager.h"

#include "RoastingNames.h"

namespace farm {

void MG10RabbitManager::OnStart() {
    _animator = GetComponent<Animator>();
}

const OperationTable& MG10RabbitManager::Operations() const {
    static const OperationTable table = {Op(roasting::kPlayHappyOp, &MG10RabbitManager::PlayHappy),
                                         Op(roasting::kPlaySadOp, &MG10RabbitManager::PlaySad),
                                         Op(roasting::kPlayWinOp, &MG10RabbitManager::PlayWin)};
    return table;
}

void MG10RabbitManager::Play(const char* state) {
    // A reaction that comes again while it still plays starts over, so each dish gets its answer.
    if (Animator* animator = _animator.get()) animator->Play(state, 0);
}

}  // namespace farm
