#include "ThrowableFruit.h"

#include "Collider.h"
#include "Object.h"
#include "Rigidbody.h"

namespace farm {

void ThrowableFruit::OnStart() {
    _initPos = object().position();
}

void ThrowableFruit::Update() {
    if (!startThrow) return;
    Throw();
    startThrow = false;
}

void ThrowableFruit::Throw() {
    isThrowed = false;
    if (Collider* collider = GetComponent<Collider>()) collider->enabled = true;
    if (Rigidbody* body = GetComponent<Rigidbody>()) {
        body->isKinematic = false;
        body->SetVelocity(launchVelocity);
    }
}

void ThrowableFruit::ResetPlace() {
    object().SetPosition(_initPos);
    // A kinematic body keeps moving at the speed it landed with: home means at rest.
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetVelocity({});
}

}  // namespace farm
