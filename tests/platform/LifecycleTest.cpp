// The scene model's lifecycle: creation, start and update order, destruction at the end of
// the frame, and weak references reading as none once their target is gone.
#include <gtest/gtest.h>

#include "TestEngine.h"

namespace farm {
namespace {

using testing::RunFor;
using testing::ScenesOf;

// Small scenes of components write each lifecycle call into this one list, and the tests step the
// engine by hand and compare the list with the order they expect. The scene lambdas have filled
// the tests' handles by the time Start returns. Destroy only asks for an object to go; the next
// Frame carries it out, and then the handles are checked for reading as none. The list outlives
// every engine, so it has to be emptied between tests.
std::vector<std::string> journal;

// Writes its id with the name of the hook, so that two probes in one scene also show their order
// relative to each other.
class Probe : public ComponentOf<Probe> {
public:
    std::string id;
    explicit Probe(std::string _id = "") : id(std::move(_id)) {}
    void OnCreate() override { journal.push_back(id + ":create"); }
    void OnStart() override { journal.push_back(id + ":start"); }
    void Update() override { journal.push_back(id + ":update"); }
    void OnDestroy() override { journal.push_back(id + ":destroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // Entries left by an earlier test would break the comparisons of the whole journal.
    void SetUp() override { journal.clear(); }
};

TEST_F(LifecycleTest, CreationThenStartBeforeTheFirstFrameInCreationOrder) {
    Engine engine(ScenesOf({{"A", [](Scene& s) {
                                 s.CreateObject("first").AddComponent<Probe>("a");
                                 s.CreateObject("second").AddComponent<Probe>("b");
                             }}}));
    engine.Start();
    // Start runs OnCreate only. OnStart waits for the first Frame, where both starts come before
    // either update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "b:create"}));
    engine.Frame(1.0 / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "b:create", "a:start", "b:start", "a:update",
                                                 "b:update"}));
}

TEST_F(LifecycleTest, InactiveObjectsComeToLifeWhenActivated) {
    Engine engine(ScenesOf({{"A", [](Scene& s) {
                                 Object& o = s.CreateObject("sleeper");
                                 o.AddComponent<Probe>("z");
                                 // Switched off while the scene is still being built, so OnCreate
                                 // is held back as well, not just the frames.
                                 o.SetActive(false);
                             }}}));
    engine.Start();
    RunFor(engine, 0.1);
    EXPECT_TRUE(journal.empty());
    engine.activeScene().objects().back()->SetActive(true);
    // OnCreate runs inside SetActive itself, with no frame in between; the update comes with the
    // next Frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"z:create"}));
    engine.Frame(1.0 / 60);
    EXPECT_EQ(journal.back(), "z:update");
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndHandlesThenReadNone) {
    Handle<Probe> probe;
    Handle<Object> child;
    Engine engine(ScenesOf({{"A", [&](Scene& s) {
                                 Object& parent = s.CreateObject("parent");
                                 probe = &parent.AddComponent<Probe>("p");
                                 child = &s.CreateObject("child", &parent);
                             }}}));
    engine.Start();
    engine.Frame(1.0 / 60);
    engine.Destroy(probe->object());
    EXPECT_TRUE(probe) << "still there until the frame ends";
    EXPECT_TRUE(child);
    engine.Frame(1.0 / 60);  // this frame's end performs the destruction
    EXPECT_FALSE(probe);
    EXPECT_FALSE(child) << "children go with their parent";
    EXPECT_EQ(journal.back(), "p:destroy");
}

TEST_F(LifecycleTest, DisabledComponentsGetNoFrames) {
    Handle<Probe> probe;
    Engine engine(
        ScenesOf({{"A", [&](Scene& s) { probe = &s.CreateObject("o").AddComponent<Probe>("p"); }}}));
    engine.Start();
    // By now OnCreate has run but no frame has, so the journal must show neither a start nor an
    // update.
    probe->enabled = false;
    RunFor(engine, 0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:create"}));
}

// Takes its companion (an object of its own, not a child) with it when it goes.
class Owner : public ComponentOf<Owner> {
public:
    Handle<Object> companion;
    void OnDestroy() override {
        journal.push_back("owner:destroy");
        // This runs while the engine is already taking objects down, so it adds to a pass in
        // progress. The handle gives null if the companion went first, and then there is nothing
        // left to ask for.
        if (Object* c = companion.get()) engine().Destroy(*c);
    }
};

TEST_F(LifecycleTest, WhatAnOnDestroyHookDestroysGoesInTheSamePassAndIsTakenDownProperly) {
    Handle<Owner> owner;
    Handle<Probe> companion;
    Engine engine(ScenesOf({{"A", [&](Scene& s) {
                                 owner = &s.CreateObject("owner").AddComponent<Owner>();
                                 companion = &s.CreateObject("companion").AddComponent<Probe>("c");
                                 owner->companion = &companion->object();
                             }}}));
    engine.Start();
    engine.Frame(1.0 / 60);
    const size_t before = engine.LiveObjectCount();
    engine.Destroy(owner->object());
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(owner);
    EXPECT_FALSE(companion) << "gone in the same frame";
    EXPECT_EQ(journal.back(), "c:destroy") << "its own hook ran: it was taken down, not just freed";
    // Compared with the count from before, so other objects the engine may hold do not matter;
    // owner and companion make the 2.
    EXPECT_EQ(engine.LiveObjectCount(), before - 2);
    // Emptied so that an update of the removed probe in a later frame would stand out.
    journal.clear();
    RunFor(engine, 0.1);  // frames go on over the components that are left
    EXPECT_TRUE(engine.FindAll<Probe>().empty());
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace farm
