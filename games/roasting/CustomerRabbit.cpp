#include "CustomerRabbit.h"

#include "RoastingNames.h"

namespace farm {

void CustomerRabbit::OnStart() {
    _animator = GetComponent<Animator>();
}

const OperationTable& CustomerRabbit::Operations() const {
    static const OperationTable table = {Op(roasting::kPlayHappyOp, &CustomerRabbit::PlayHappy),
                                         Op(roasting::kPlaySadOp, &CustomerRabbit::PlaySad),
                                         Op(roasting::kPlayWinOp, &CustomerRabbit::PlayWin)};
    return table;
}

void CustomerRabbit::Play(const char* state) {
    // A reaction that comes again while it still plays starts over, so each dish gets its answer.
    if (Animator* animator = _animator.get()) animator->Play(state, 0);
}

}  // namespace farm
