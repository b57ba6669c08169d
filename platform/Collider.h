// Collider: a box, circle or capsule in the object's local units (scaled with the object).
// A collider is solid unless it is a trigger; triggers report colliders entering and leaving
// them (when at least one of the two has a Rigidbody, on it or an ancestor). Colliders are
// also what the pointer presses. Disabling the component or the object takes it out.
#pragma once

#include <string>

#include "Component.h"
#include "Vec2.h"

namespace farm {

enum class ColliderShape { Box, Circle, Capsule };

class Collider : public ComponentOf<Collider> {
public:
    ColliderShape shape = ColliderShape::Box;
    Vec2 size{1, 1};   // box and capsule: full width and height
    float radius = 0.5f;  // circle
    Vec2 offset;
    bool isTrigger = false;

    static Collider Box(Vec2 size, Vec2 offset = {}, bool trigger = false);
    static Collider Circle(float radius, Vec2 offset = {}, bool trigger = false);
    static Collider Capsule(Vec2 size, Vec2 offset = {}, bool trigger = false);

    const std::string& tag() const;
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace farm
