/*
 * One flag gates the doze: Start raises it and Wake lowers it, while Idle and WakeUp set their
 * animations without looking at it.
 */
#include "RabbitSleep.h"

namespace farm {

bool RabbitSleep::Start(SkeletonAnimation* skeleton) {
    if (_isSleeping || !skeleton) return false;
    _isSleeping = true;
    skeleton->SetAnimation(0, "sleepy start", false);
    return true;
}

// Sets no animation itself; the skeleton is only tested here.
bool RabbitSleep::Wake(const SkeletonAnimation* skeleton) {
    if (!_isSleeping || !skeleton) return false;
    _isSleeping = false;
    return true;
}

void RabbitSleep::Idle(SkeletonAnimation* skeleton) {
    if (skeleton) skeleton->SetAnimation(0, "sleepy idle", true);
}

void RabbitSleep::WakeUp(SkeletonAnimation* skeleton) {
    if (skeleton) skeleton->SetAnimation(0, "sleepy wake", false);
}

}  // namespace farm
