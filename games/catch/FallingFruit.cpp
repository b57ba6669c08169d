/*
 * Makes a fruit's body kinematic for delayTime, then returns it to physics, fetching the body
 * again after the wait.
 */
#include "FallingFruit.h"

namespace farm {

void FallingFruit::OnStart() {
    rb = GetComponent<Rigidbody>();
}

void FallingFruit::Hang() {
    StartRoutine(HangThenDrop());
}

Routine FallingFruit::HangThenDrop() {
    if (Rigidbody* body = rb.get()) body->isKinematic = true;
    co_await Wait{delayTime};
    if (Rigidbody* body = rb.get()) body->isKinematic = false;
}

}  // namespace farm
