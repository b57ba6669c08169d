/*
 * Builds colliders of each shape, and enters them in the physics world on creation and takes them
 * out on destruction.
 */
#include "Collider.h"

#include "Engine.h"
#include "PhysicsWorld.h"

namespace farm {

Collider Collider::Box(Vec2 size, Vec2 offset, bool trigger) {
    Collider c;
    c.shape = ColliderShape::Box, c.size = size, c.offset = offset, c.isTrigger = trigger;
    return c;
}

Collider Collider::Circle(float radius, Vec2 offset, bool trigger) {
    Collider c;
    c.shape = ColliderShape::Circle, c.radius = radius, c.offset = offset, c.isTrigger = trigger;
    return c;
}

Collider Collider::Capsule(Vec2 size, Vec2 offset, bool trigger) {
    // A capsule uses the same size field as a box, so only the shape differs.
    Collider c = Box(size, offset, trigger);
    c.shape = ColliderShape::Capsule;
    return c;
}

const std::string& Collider::tag() const { return object().tag; }

void Collider::OnCreate() { engine().physics().Add(*this); }
void Collider::OnDestroy() {
    // A collider that was never created was never added to the physics world, so there is nothing
    // to remove.
    if (isCreated()) engine().physics().Remove(*this);
}

}  // namespace farm
