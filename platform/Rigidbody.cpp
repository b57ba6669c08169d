/*
 * Registers the component with the physics world and passes velocities to its Box2D body, or holds
 * them until SyncBody creates one.
 */
#include "Rigidbody.h"

#include <box2d/box2d.h>

#include "Engine.h"
#include "PhysicsWorld.h"

namespace farm {

Vec2 Rigidbody::velocity() const {
    if (!_body) return _velocity;
    const b2Vec2 v = static_cast<b2Body*>(_body)->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::SetVelocity(Vec2 v) {
    _velocity = v;
    if (_body) static_cast<b2Body*>(_body)->SetLinearVelocity({v.x, v.y});
}

void Rigidbody::OnCreate() {
    engine().physics().Add(*this);
}
void Rigidbody::OnDestroy() {
    // A component that was never created was never added.
    if (isCreated()) engine().physics().Remove(*this);
}

}  // namespace farm
