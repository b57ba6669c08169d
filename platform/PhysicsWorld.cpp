/*
 * Mirrors the scene's colliders and rigid bodies into a Box2D world and answers point, circle, ray
 * and box queries from it. Step and the queries first run Sync, which brings the bodies and
 * fixtures up to date with the objects. Step then simulates, writes the poses back to the objects
 * and syncs once more. DispatchTriggers does not sync: it works on the fixtures the last sync left
 * and compares the overlapping pairs with those of its previous call. A fixture's user data points
 * at its ColliderEntry, which is how a Box2D result becomes a Collider again.
 */
#include "PhysicsWorld.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "Collider.h"
#include "Object.h"
#include "Rigidbody.h"
#include "ShortSort.h"

namespace farm {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

b2Vec2 B2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 V2(b2Vec2 v) {
    return {v.x, v.y};
}

float AngleOf(const Object& o) {
    return o.rotation().ZAngleDegrees() * kDegToRad;
}

// Looks at the object and its ancestors, so a collider on a child of a rigid body counts as having
// one, although SyncCollider puts it on a static body of its own.
bool HasBody(const Object& o) {
    for (const Object* at = &o; at; at = at->parent())
        if (at->GetComponent<Rigidbody>()) return true;
    return false;
}

// A stadium as the polygon Box2D can hold: a box with each round end cut into three facets.
b2PolygonShape CapsulePolygon(b2Vec2 centre, float halfW, float halfH, float angle) {
    const bool vertical = halfH >= halfW;
    // The shorter half is the radius and the rest is how far each round end's centre lies from the
    // middle: halves of 1 and 3 give r = 1 and reach = 2.
    const float r = vertical ? halfW : halfH, reach = (vertical ? halfH : halfW) - r;
    b2Vec2 pts[8];
    int n = 0;
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k < 4; ++k) {
            // Steps of 60 degrees: the first end takes 0, 60, 120 and 180, the second 180 to 360.
            // That makes eight points, Box2D's default limit for a polygon. A horizontal capsule
            // turns them back by 90 degrees so that the first end faces +x.
            const float a = (end == 0 ? 0.0f : 3.14159265f) + k * 3.14159265f / 3.0f;  // 0..180 per end
            const float cx = vertical ? 0 : (end == 0 ? reach : -reach);
            const float cy = vertical ? (end == 0 ? reach : -reach) : 0;
            const float base = vertical ? 0.0f : -3.14159265f / 2;
            pts[n++] = {cx + r * std::cos(a + base), cy + r * std::sin(a + base)};
        }
    const b2Rot rot(angle);
    for (b2Vec2& p : pts) p = b2Mul(rot, p) + centre;
    b2PolygonShape poly;
    poly.Set(pts, 8);
    return poly;
}
}  // namespace

struct PhysicsWorld::BodyEntry {
    Handle<Rigidbody> rigidbody;
    b2Body* body = nullptr;
    Vec2 written;  // the position the body last gave its object
    bool hasWritten = false;
};

struct PhysicsWorld::ColliderEntry {
    Handle<Collider> collider;
    // Identifies the entry in Remove and is compared, not followed. The handle above shares
    // ownership of the token, so the address cannot be reused while the entry exists.
    const LifeToken* token = nullptr;
    b2Body* ownBody = nullptr;  // colliders without a rigid body sit on a static body of their own
    b2Fixture* fixture = nullptr;
    b2Body* fixtureBody = nullptr;
    // What the fixture was built from; a change rebuilds it.
    float key[8] = {};
};

PhysicsWorld::PhysicsWorld() : _world(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
    return V2(_world->GetGravity());
}
void PhysicsWorld::SetGravity(Vec2 g) {
    _world->SetGravity(B2(g));
}

void PhysicsWorld::Add(Collider& collider) {
    // Allocated on its own because the fixture's user data holds the entry's address, which must
    // stay the same when the vector grows or is erased from.
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &collider;
    e->token = collider.lifeToken().get();
    _colliders.push_back(std::move(e));
}

void PhysicsWorld::Remove(Collider& collider) {
    auto it = std::find_if(_colliders.begin(), _colliders.end(),
                           [&](const auto& e) { return e->token == collider.lifeToken().get(); });
    if (it == _colliders.end()) return;
    // Goes before the erase, or the fixture would stay in the world with user data pointing at a
    // freed entry.
    DropFixture(**it);
    _colliders.erase(it);
}

void PhysicsWorld::Add(Rigidbody& body) {
    auto e = std::make_unique<BodyEntry>();
    e->rigidbody = &body;
    _bodies.push_back(std::move(e));
}

void PhysicsWorld::Remove(Rigidbody& body) {
    auto it =
        std::find_if(_bodies.begin(), _bodies.end(), [&](const auto& e) { return e->rigidbody == &body; });
    if (it == _bodies.end()) return;
    // Fixtures on this body die with it; their colliders rebuild on a static body next sync.
    for (auto& c : _colliders)
        if (c->fixtureBody == (*it)->body) c->fixture = nullptr, c->fixtureBody = nullptr;
    if ((*it)->body) _world->DestroyBody((*it)->body);
    // SyncCollider picks its body by this pointer; left set, it would build fixtures on a
    // destroyed body.
    body._body = nullptr;
    _bodies.erase(it);
}

void PhysicsWorld::DropFixture(ColliderEntry& e) {
    // The fixture goes before its body, since destroying a body frees its fixtures too. With the
    // pointers nulled, a second call does nothing and the next sync builds afresh.
    if (e.fixture && e.fixtureBody) e.fixtureBody->DestroyFixture(e.fixture);
    e.fixture = nullptr;
    e.fixtureBody = nullptr;
    if (e.ownBody) _world->DestroyBody(e.ownBody);
    e.ownBody = nullptr;
}

void PhysicsWorld::Sync() {
    // Bodies come first: SyncBody fills in rb->_body, which SyncCollider reads to decide where a
    // fixture belongs.
    for (auto& b : _bodies) SyncBody(*b);
    for (auto& c : _colliders) SyncCollider(*c);
}

void PhysicsWorld::SyncBody(BodyEntry& e) {
    Rigidbody* rb = e.rigidbody.get();
    if (!rb) return;
    const Object& o = rb->object();
    if (!e.body) {
        b2BodyDef def;
        def.type = rb->isKinematic ? b2_kinematicBody : b2_dynamicBody;
        def.position = B2(o.position().xy());
        def.angle = AngleOf(o);
        def.allowSleep = false;  // a resting body must still answer a gravity or velocity change
        e.body = _world->CreateBody(&def);
        rb->_body = e.body;
        e.body->SetLinearVelocity(B2(rb->_velocity));
    }
    // Set again on each sync, so a change to the component's fields reaches Box2D at the next step
    // or query without any notification.
    e.body->SetType(rb->isKinematic ? b2_kinematicBody : b2_dynamicBody);
    e.body->SetGravityScale(rb->gravityScale);
    e.body->SetFixedRotation(rb->freezeRotation);
    e.body->SetEnabled(o.activeInHierarchy() && rb->enabled);
    const Vec2 pos = o.position().xy();
    // Code moved the object since the body last placed it: the body follows (a teleport).
    if (!e.hasWritten || !(pos == e.written)) e.body->SetTransform(B2(pos), AngleOf(o));
}

void PhysicsWorld::SyncCollider(ColliderEntry& e) {
    Collider* c = e.collider.get();
    if (!c) return;
    const Object& o = c->object();
    if (!c->enabled || !o.activeInHierarchy()) {
        DropFixture(e);
        return;
    }
    Rigidbody* rb = o.GetComponent<Rigidbody>();
    b2Body* body = rb && rb->_body ? static_cast<b2Body*>(rb->_body) : nullptr;
    // The offset goes through the whole transform, so it turns and scales with the object: 0.5
    // under a scale of 2 lies 1 unit away.
    const Vec2 worldCentre = o.localToWorld().TransformPoint({c->offset.x, c->offset.y, 0}).xy();
    const float angle = AngleOf(o);
    if (!body) {
        if (!e.ownBody) {
            b2BodyDef def;
            e.ownBody = _world->CreateBody(&def);
        }
        body = e.ownBody;
        // The static body sits exactly at the collider's centre and angle, which leaves the local
        // position and relative angle below at zero. Moving such a collider therefore moves the
        // body and does not change the key, so the fixture is kept.
        if (!(V2(body->GetPosition()) == worldCentre) || body->GetAngle() != angle)
            body->SetTransform(B2(worldCentre), angle);
    } else if (e.ownBody) {
        // The object has gained a rigid body: the static body and its fixture go, and the cleared
        // fixture forces a rebuild on the new body below.
        DropFixture(e);
    }
    const Vec2 scale{std::fabs(o.lossyScale().x), std::fabs(o.lossyScale().y)};
    const b2Vec2 local = body->GetLocalPoint(B2(worldCentre));
    const float relAngle = angle - body->GetAngle();
    // Sizes are taken after scaling, with mirrored axes made positive above. A circle stays round
    // by following the larger axis: radius 0.5 under a scale of (2, 3) becomes 1.5.
    const float key[8] = {static_cast<float>(c->shape),
                          c->size.x * scale.x,
                          c->size.y * scale.y,
                          c->radius * std::max(scale.x, scale.y),
                          local.x,
                          local.y,
                          relAngle,
                          c->isTrigger ? 1.0f : 0.0f};
    if (e.fixture && e.fixtureBody == body && std::equal(key, key + 8, e.key)) return;

    if (e.fixture) e.fixtureBody->DestroyFixture(e.fixture);
    std::copy(key, key + 8, e.key);
    b2FixtureDef def;
    def.isSensor = c->isTrigger;
    def.density = 1;
    def.friction = 0.3f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
    b2PolygonShape poly;
    b2CircleShape circle;
    // A zero size would make a degenerate polygon, so a box or capsule is at least 0.01 across.
    const float hw = std::max(key[1] / 2, 0.005f), hh = std::max(key[2] / 2, 0.005f);
    switch (c->shape) {
        case ColliderShape::Box:
            poly.SetAsBox(hw, hh, local, relAngle);
            def.shape = &poly;
            break;
        case ColliderShape::Capsule:
            poly = CapsulePolygon(local, hw, hh, relAngle);
            def.shape = &poly;
            break;
        case ColliderShape::Circle:
            circle.m_radius = std::max(key[3], 0.005f);
            circle.m_p = local;
            def.shape = &circle;
            break;
    }
    e.fixture = body->CreateFixture(&def);
    e.fixtureBody = body;
}

// Finds candidates by bounding box alone, and Box2D's stored boxes carry a margin, so callers
// still test the exact shapes.
std::vector<b2Fixture*> PhysicsWorld::FixturesIn(const b2AABB& box) const {
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    } query;
    _world->QueryAABB(&query, box);
    return query.found;
}

// Null when the collider was destroyed while its fixture is still in the world; callers have to
// check.
Collider* PhysicsWorld::ColliderOf(b2Fixture* fixture) const {
    return reinterpret_cast<ColliderEntry*>(fixture->GetUserData().pointer)->collider.get();
}

void PhysicsWorld::Step(float dt) {
    Sync();
    _world->Step(dt, 8, 3);
    for (auto& b : _bodies) {
        Rigidbody* rb = b->rigidbody.get();
        // A disabled body is not simulated, so its object stays where code put it.
        if (!rb || !b->body || !b->body->IsEnabled()) continue;
        Object& o = rb->object();
        const Vec2 p = V2(b->body->GetPosition());
        o.SetPosition({p.x, p.y, o.position().z});
        if (!rb->freezeRotation) o.SetRotation(Quat::Euler(0, 0, b->body->GetAngle() / kDegToRad));
        // Read back from the object rather than taken from p: going through a parent's transform
        // can round the value, and SyncBody compares exactly. A tiny difference would look like a
        // move by code and teleport the body.
        b->written = o.position().xy();
        b->hasWritten = true;
    }
    Sync();  // the colliders of moved bodies' children follow before triggers are tested
}

void PhysicsWorld::DispatchTriggers(const TriggerCallback& callback) {
    // Keyed by the two token addresses in ascending order, so two triggers that find each other
    // from both sides make one entry, and emplace keeps the first.
    std::map<PairKey, std::pair<Handle<Collider>, Handle<Collider>>> now;
    for (auto& e : _colliders) {
        Collider* trigger = e->collider.get();
        if (!e->fixture || !trigger || !trigger->isTrigger) continue;
        for (b2Fixture* f : FixturesIn(e->fixture->GetAABB(0))) {
            if (f == e->fixture) continue;
            Collider* other = ColliderOf(f);
            // At least one side needs a rigid body on itself or an ancestor; two plain static
            // colliders are not reported.
            if (!other || (!HasBody(trigger->object()) && !HasBody(other->object()))) continue;
            if (!b2TestOverlap(e->fixture->GetShape(), 0, f->GetShape(), 0, e->fixtureBody->GetTransform(),
                               f->GetBody()->GetTransform()))
                continue;
            const LifeToken* a = trigger->lifeToken().get();
            const LifeToken* b = other->lifeToken().get();
            const PairKey key = a < b ? PairKey{a, b} : PairKey{b, a};
            now.emplace(key, std::pair<Handle<Collider>, Handle<Collider>>{trigger, other});
        }
    }
    // Each side is called with the other. The handles are read again before the second call,
    // because the first callback may have destroyed either collider; a pair with a destroyed side
    // reports nothing.
    auto report = [&](const std::pair<Handle<Collider>, Handle<Collider>>& pair, bool entered) {
        if (Collider* a = pair.first.get(); a && pair.second) callback(*a, *pair.second, entered);
        if (Collider* b = pair.second.get(); b && pair.first) callback(*b, *pair.first, entered);
    };
    const auto before = std::move(_overlaps);
    // Stored before any callback runs, while the loops below walk local maps, so what a callback
    // does cannot upset the iteration. Exits are reported before entries.
    _overlaps = now;
    for (const auto& [key, pair] : before)
        if (!now.count(key)) report(pair, false);
    for (const auto& [key, pair] : now)
        if (!before.count(key)) report(pair, true);
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vec2 point) {
    Sync();
    const b2Vec2 p = B2(point);
    b2AABB box;
    // A box 0.002 wide around the point gathers candidates; TestPoint then decides. Triggers are
    // included.
    box.lowerBound = p - b2Vec2(0.001f, 0.001f);
    box.upperBound = p + b2Vec2(0.001f, 0.001f);
    std::vector<Collider*> out;
    for (b2Fixture* f : FixturesIn(box))
        if (f->TestPoint(p))
            if (Collider* c = ColliderOf(f)) out.push_back(c);
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 centre, float radius, bool hitTriggers) {
    Sync();
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform at(B2(centre), b2Rot(0));
    b2AABB box;
    box.lowerBound = B2(centre) - b2Vec2(radius, radius);
    box.upperBound = B2(centre) + b2Vec2(radius, radius);
    std::vector<Collider*> out;
    for (b2Fixture* f : FixturesIn(box)) {
        if (!hitTriggers && f->IsSensor()) continue;
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform()))
            if (Collider* c = ColliderOf(f)) out.push_back(c);
    }
    return out;
}

std::vector<PhysicsWorld::Hit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                        bool hitTriggers) {
    Sync();
    const float len = direction.Length();
    if (len <= 0 || distance <= 0) return {};
    // With a unit direction the ray is exactly `distance` long, so a fraction converts straight to
    // world units: 0.25 of 10 is a hit at 2.5.
    const Vec2 dir = direction / len;
    struct Cast : b2RayCastCallback {
        std::vector<std::pair<float, Hit>> hits;
        const PhysicsWorld* world;
        bool triggers;
        float distance;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            if (!triggers && f->IsSensor()) return -1;  // ignore and carry on
            hits.push_back({fraction, Hit{world->ColliderOf(f), V2(p), V2(n), fraction * distance}});
            return 1;  // keep going: we want every hit
        }
    } cast;
    cast.world = this, cast.triggers = hitTriggers, cast.distance = distance;
    _world->RayCast(&cast, B2(origin), B2(origin + dir * distance));
    // Box2D reports fixtures in no particular order, and Raycast relies on the nearest being
    // first.
    std::sort(cast.hits.begin(), cast.hits.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Hit> out;
    for (auto& [fraction, hit] : cast.hits)
        if (hit.collider) out.push_back(hit);
    return out;
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                       bool hitTriggers) {
    auto hits = RaycastAll(origin, direction, distance, hitTriggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<PhysicsWorld::Hit> PhysicsWorld::BoxCastAll(Vec2 centre, Vec2 size, float angleDegrees,
                                                        Vec2 direction, float distance, bool hitTriggers) {
    Sync();
    const float len = direction.Length();
    const Vec2 dir = len > 0 ? direction / len : Vec2{};
    b2PolygonShape box;
    box.SetAsBox(std::max(size.x / 2, 0.005f), std::max(size.y / 2, 0.005f));
    const b2Transform start(B2(centre), b2Rot(angleDegrees * kDegToRad));
    const b2Vec2 travel = B2(dir * distance);

    b2AABB swept, from, to;
    box.ComputeAABB(&from, start, 0);
    box.ComputeAABB(&to, b2Transform(start.p + travel, start.q), 0);
    // The box does not turn on its way, so the union of its start and end bounds covers the whole
    // path: a 2 by 2 box sent 5 along x spans about -1 to 6.
    swept.Combine(from, to);
    std::vector<std::pair<float, Hit>> hits;
    for (b2Fixture* f : FixturesIn(swept)) {
        if (!hitTriggers && f->IsSensor()) continue;
        b2ShapeCastInput in;
        in.proxyA.Set(f->GetShape(), 0);
        in.proxyB.Set(&box, 0);
        // The fixture stands still as A while the box travels as B, so lambda is the fraction of
        // the box's own travel at contact.
        in.transformA = f->GetBody()->GetTransform();
        in.transformB = start;
        in.translationB = travel;
        b2ShapeCastOutput out;
        if (!b2ShapeCast(&out, &in)) continue;
        if (Collider* c = ColliderOf(f))
            hits.push_back({out.lambda, Hit{c, V2(out.point), V2(out.normal), out.lambda * distance}});
    }
    StableSortShort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Hit> result;
    for (auto& [lambda, hit] : hits) result.push_back(hit);
    return result;
}

}  // namespace farm
