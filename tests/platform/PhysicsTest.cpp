// Physics: bodies under gravity and velocity, triggers entered and left once each (also by a
// velocity-driven body), and casts that report every hit nearest first.
#include <gtest/gtest.h>

#include "Collider.h"
#include "PhysicsWorld.h"
#include "Rigidbody.h"
#include "TestEngine.h"

namespace farm {
namespace {

using testing::RunFor;
using testing::ScenesOf;

// Box colliders are laid out in a scene, and the tests read back positions, trigger reports and
// cast results. Motion and contacts need frames to pass, so they are checked after RunFor, while
// the casts ask the physics world directly once the engine has started. The watcher keeps its
// reports in order of arrival, each under the other side's tag, so a repeated, missing or swapped
// report gives a different list.
class TriggerWatch : public ComponentOf<TriggerWatch> {
public:
    std::vector<std::string> seen;
    void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.tag()); }
    void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.tag()); }
};

// The size is the full width and height, centred on the object: a box of size 1 at x = 2 reaches
// from 1.5 to 2.5. The object has no Rigidbody unless the caller adds one, and the trigger tests
// depend on that difference.
Object& Box(Scene& s, const char* name, Vec3 at, Vec2 size, bool trigger = false) {
    Object& o = s.CreateObject(name);
    o.localPosition = at;
    o.AddComponent<Collider>(Collider::Box(size, {}, trigger));
    return o;
}

TEST(PhysicsTest, ADynamicBodyFallsUnderGravityAndAKinematicOneFollowsItsVelocity) {
    Handle<Object> apple, cart;
    Engine engine(ScenesOf({{"A", [&](Scene& s) {
                                 apple = &Box(s, "apple", {0, 5}, {0.5f, 0.5f});
                                 apple->AddComponent<Rigidbody>();
                                 cart = &Box(s, "cart", {-5, 0}, {1, 1});
                                 cart->AddComponent<Rigidbody>().isKinematic = true;
                             }}}));
    engine.Start();
    engine.Frame(1.0 / 60);
    cart->GetComponent<Rigidbody>()->SetVelocity({2, 0});
    RunFor(engine, 1.0);
    // One second of fall is 0.5 * 9.81 = 4.905, from 5 down to about 0.095. The wide tolerance
    // takes in the extra frame run before and the error of adding up gravity step by step.
    EXPECT_NEAR(apple->position().y, 5 - 0.5f * 9.81f, 0.3f);
    // Two units a second for one second, from -5 to -3.
    EXPECT_NEAR(cart->position().x, -3, 0.1f);
    EXPECT_NEAR(cart->position().y, 0, 1e-4f) << "no gravity on a kinematic body";
}

TEST(PhysicsTest, TriggersReportEnterAndExitOnceEachForBothSides) {
    Handle<Object> zone, mover;
    Handle<TriggerWatch> zoneWatch, moverWatch;
    Engine engine(ScenesOf({{"A", [&](Scene& s) {
                                 zone = &Box(s, "zone", {0, 0}, {2, 2}, true);
                                 zone->tag = "Zone";
                                 zoneWatch = &zone->AddComponent<TriggerWatch>();
                                 mover = &Box(s, "mover", {-4, 0}, {0.5f, 0.5f});
                                 mover->tag = "Mover";
                                 Rigidbody& rb = mover->AddComponent<Rigidbody>();
                                 rb.isKinematic = true;  // velocity-driven, and still sees triggers
                                 moverWatch = &mover->AddComponent<TriggerWatch>();
                             }}}));
    engine.Start();
    engine.Frame(1.0 / 60);
    mover->GetComponent<Rigidbody>()->SetVelocity({4, 0});
    // The mover goes from x = -4 to about 4. It touches the zone while its centre is between -1.25
    // and 1.25, so it enters after about 0.7 s and is out again after about 1.3 s, well inside the
    // run.
    RunFor(engine, 2.0);
    EXPECT_EQ(zoneWatch->seen, (std::vector<std::string>{"enter Mover", "exit Mover"}));
    EXPECT_EQ(moverWatch->seen, (std::vector<std::string>{"enter Zone", "exit Zone"}));
}

TEST(PhysicsTest, ARemovedColliderLeavesTheTrigger) {
    Handle<Object> zone, visitor;
    Handle<TriggerWatch> watch;
    Engine engine(ScenesOf({{"A", [&](Scene& s) {
                                 zone = &Box(s, "zone", {0, 0}, {2, 2}, true);
                                 watch = &zone->AddComponent<TriggerWatch>();
                                 visitor = &Box(s, "visitor", {0, 0}, {0.5f, 0.5f});
                                 visitor->tag = "Fruit";
                                 // Without gravity the visitor stays where it is, inside the zone,
                                 // so an exit can only come from the collider being switched off.
                                 visitor->AddComponent<Rigidbody>().gravityScale = 0;
                             }}}));
    engine.Start();
    RunFor(engine, 0.1);
    EXPECT_EQ(watch->seen, (std::vector<std::string>{"enter Fruit"}));
    // Only the collider is disabled; the object and its body stay. The zone must still hear of an
    // exit although nothing moved.
    visitor->GetComponent<Collider>()->enabled = false;
    RunFor(engine, 0.1);
    EXPECT_EQ(watch->seen, (std::vector<std::string>{"enter Fruit", "exit Fruit"}));
}

TEST(PhysicsTest, StaticCollidersWithoutBodiesDoNotTriggerEachOther) {
    Handle<TriggerWatch> watch;
    Engine engine(ScenesOf({{"A", [&](Scene& s) {
                                 // The zone and the rock overlap from the start, so the lack of a
                                 // Rigidbody on both is what keeps the watcher silent.
                                 watch = &Box(s, "zone", {0, 0}, {2, 2}, true).AddComponent<TriggerWatch>();
                                 Box(s, "rock", {0, 0}, {1, 1});
                             }}}));
    engine.Start();
    RunFor(engine, 0.2);
    EXPECT_TRUE(watch->seen.empty());
}

TEST(PhysicsTest, CastsReportEveryHitNearestFirst) {
    Engine engine(ScenesOf({{"A", [](Scene& s) {
                                 // Made far to near so the callback order cannot be the answer.
                                 for (int i = 5; i >= 1; --i) {
                                     // The boxes stand at x = 2, 4, 6, 8 and 10, and the middle
                                     // one is the trigger.
                                     Object& o = Box(s, "box", {i * 2.0f, 0}, {1, 1}, i == 3);
                                     o.tag = std::to_string(i);
                                 }
                             }}}));
    engine.Start();
    PhysicsWorld& physics = engine.physics();

    std::vector<std::string> boxOrder;
    // Triggers count in this cast, so box 3 is in the list; the ray below leaves it out through
    // its last argument.
    for (const auto& hit : physics.BoxCastAll({0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 20)) boxOrder.push_back(hit.collider->tag());
    EXPECT_EQ(boxOrder, (std::vector<std::string>{"1", "2", "3", "4", "5"}));

    std::vector<std::string> rayOrder;
    for (const auto& hit : physics.RaycastAll({0, 0}, {1, 0}, 20, false)) rayOrder.push_back(hit.collider->tag());
    EXPECT_EQ(rayOrder, (std::vector<std::string>{"1", "2", "4", "5"})) << "the trigger is filtered out";

    auto nearest = physics.Raycast({0, 0}, {1, 0}, 20);
    ASSERT_TRUE(nearest);
    // The near face of the first box: its centre at 2 less half its width, 0.5.
    EXPECT_NEAR(nearest->distance, 1.5f, 1e-3f);
    // The circle spans 3.6 to 4.4, within the box at 4. Its neighbours end at 2.5 and begin at
    // 5.5, so there is exactly one hit.
    EXPECT_EQ(physics.OverlapCircle({4, 0}, 0.4f).size(), 1u);
    // At y = 5 the ray passes far above the boxes, whose tops are at 0.5; a miss is an empty list.
    EXPECT_TRUE(physics.RaycastAll({0, 5}, {1, 0}, 20).empty());
}

}  // namespace
}  // namespace farm
