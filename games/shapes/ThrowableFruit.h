// ThrowableFruit: a fruit spot of the shape game's basket. It shows the fruit of a placed
// piece; the rabbit's throw launches it (startThrow) on a real flight into the cart, whose
// spot reports the landing (isThrowed), and the manager puts it back home afterwards.
#pragma once

#include "Component.h"
#include "Vec2.h"
#include "Vec3.h"

namespace farm {

class ThrowableFruit : public ComponentOf<ThrowableFruit> {
public:
    bool isThrowed = false;
    bool startThrow = false;
    // The velocity the launch gives the fruit, worked out by the throw for the spot it aims at.
    Vec2 launchVelocity;

    void OnStart() override;
    void Update() override;

    void Throw();
    void ResetPlace();

    Vec3 initPos() const { return _initPos; }

private:
    Vec3 _initPos;
};

}  // namespace farm
