/*
 * Holds the fruit's body kinematic for delayTime, looking it up again after the wait before
 * releasing it.
 */
#include "BuahGoyang.h"

namespace farm {

void BuahGoyang::OnStart() {
    rb = GetComponent<Rigidbody>();
}

void BuahGoyang::Goyang() {
    StartRoutine(Shake());
}

Routine BuahGoyang::Shake() {
    if (Rigidbody* body = rb.get()) body->isKinematic = true;
    co_await Wait{delayTime};
    if (Rigidbody* body = rb.get()) body->isKinematic = false;
}

}  // namespace farm
