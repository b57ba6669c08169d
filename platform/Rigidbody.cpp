#include "Rigidbody.h"

#include <box2d/box2d.h>

#include "Engine.h"
#include "PhysicsWorld.h"

namespace farm {

Vec2 Rigidbody::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 v = static_cast<b2Body*>(body_)->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) static_cast<b2Body*>(body_)->SetLinearVelocity({v.x, v.y});
}

void Rigidbody::OnCreate() { engine().physics().Add(*this); }
void Rigidbody::OnDestroy() {
    if (isCreated()) engine().physics().Remove(*this);
}

}  // namespace farm
