// Rigidbody: puts its object under the physics world. Dynamic bodies fall with gravity and
// collide; kinematic ones move only by their velocity. Either way the body drives the
// object's position after each step, and a position set from code moves the body.
#pragma once

#include "Component.h"
#include "Vec2.h"

namespace farm {

class Rigidbody : public ComponentOf<Rigidbody> {
public:
    bool isKinematic = false;
    float gravityScale = 1;
    bool freezeRotation = true;

    Rigidbody() = default;
    // A copy gets a body of its own when it is created.
    Rigidbody(const Rigidbody& o)
        : ComponentOf(o),
          isKinematic(o.isKinematic),
          gravityScale(o.gravityScale),
          freezeRotation(o.freezeRotation),
          _velocity(o.velocity()) {}

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    Vec2 _velocity;  // kept while the body does not exist yet
    void* _body = nullptr;
};

}  // namespace farm
