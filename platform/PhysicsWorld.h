// PhysicsWorld: the 2-D physics on Box2D. It mirrors colliders and rigid bodies into a
// b2World (made at run time: a static b2World breaks the web build), steps it, writes the
// bodies' positions back, and works out trigger enter/leave itself by testing overlaps after
// each step. Two Box2D habits made that the simpler road: it makes no contact between two
// bodies of which neither is dynamic (a velocity-driven body would never see a trigger), and
// it reports an overlap that motion creates only at the next step.
//
// Queries (point, circle, ray, box cast) see enabled colliders on active objects; hits come
// nearest first, as Box2D's own callbacks arrive in no particular order.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Handle.h"
#include "Vec2.h"

class b2World;
class b2Body;
class b2Fixture;
struct b2AABB;

namespace farm {

class Collider;
class Rigidbody;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    Vec2 gravity() const;
    void SetGravity(Vec2 g);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    void Step(float dt);
    // self is told that other entered (or left) it; called for both sides of a pair.
    using TriggerCallback = std::function<void(Collider& self, Collider& other, bool entered)>;
    void DispatchTriggers(const TriggerCallback& callback);

    struct Hit {
        Collider* collider = nullptr;
        Vec2 point;
        Vec2 normal;
        float distance = 0;
    };
    std::vector<Collider*> OverlapPoint(Vec2 point);
    std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, bool hitTriggers = true);
    std::vector<Hit> RaycastAll(Vec2 origin, Vec2 direction, float distance, bool hitTriggers = true);
    std::optional<Hit> Raycast(Vec2 origin, Vec2 direction, float distance, bool hitTriggers = true);
    std::vector<Hit> BoxCastAll(Vec2 centre, Vec2 size, float angleDegrees, Vec2 direction, float distance,
                                bool hitTriggers = true);

    // Brings Box2D up to date with the scene (moved objects, switched colliders). Queries do
    // this themselves; exposed for tests and benchmarks.
    void Sync();

private:
    struct ColliderEntry;
    struct BodyEntry;
    void SyncBody(BodyEntry& entry);
    void SyncCollider(ColliderEntry& entry);
    void DropFixture(ColliderEntry& entry);
    Collider* ColliderOf(b2Fixture* fixture) const;
    // Every fixture whose bounding box meets `box`, in no particular order.
    std::vector<b2Fixture*> FixturesIn(const b2AABB& box) const;

    std::unique_ptr<b2World> _world;
    std::vector<std::unique_ptr<ColliderEntry>> _colliders;
    std::vector<std::unique_ptr<BodyEntry>> _bodies;
    using PairKey = std::pair<const LifeToken*, const LifeToken*>;
    std::map<PairKey, std::pair<Handle<Collider>, Handle<Collider>>> _overlaps;
};

}  // namespace farm
