/*
 * Exposes one named operation that plays whatever state it is given on the assigned animator, and
 * does nothing while no animator is assigned.
 */
#include "ServingDisplay.h"

#include "JuiceNames.h"
namespace farm {

const OperationTable& ServingDisplay::Operations() const {
    static const OperationTable table = {Op(juice::kServeGlassOperation, &ServingDisplay::PlayFilledGlass)};
    return table;
}

void ServingDisplay::PlayFilledGlass(std::string state) {
    if (Animator* a = animator.get()) a->Play(state);
}

}  // namespace farm
