/*
 * Offers AnimasiGelasTerisi by name through Operations; its argument is the state to play, and
 * without an animator the call does nothing.
 */
#include "MG8AnimationManager.h"

#include "JuiceNames.h"
namespace farm {

const OperationTable& MG8AnimationManager::Operations() const {
    static const OperationTable table = {
        Op(juice::kServeGlassOperation, &MG8AnimationManager::AnimasiGelasTerisi)};
    return table;
}

void MG8AnimationManager::AnimasiGelasTerisi(std::string jus) {
    if (Animator* a = animator.get()) a->Play(jus);
}

}  // namespace farm
