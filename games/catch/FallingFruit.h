// FallingFruit: a falling fruit's first moment. A new fruit hangs still for delayTime, so a child
// can see where it will come down, then drops under the physics world's gravity.
#pragma once

#include "Component.h"
#include "Rigidbody.h"

namespace farm {

class FallingFruit : public ComponentOf<FallingFruit> {
public:
    float delayTime = 1;
    // Set on the template, so that a fresh copy can hang before its own start-up has run.
    Handle<Rigidbody> rb;

    void OnStart() override;
    void Hang();

private:
    Routine HangThenDrop();
};

}  // namespace farm
