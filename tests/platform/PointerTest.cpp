// Pointer routing: press on the topmost collider under the pointer, drag every frame while
// held, release to the object that was pressed, wherever the pointer is by then.
#include <gtest/gtest.h>

#include "Collider.h"
#include "SpriteRenderer.h"
#include "TestEngine.h"

namespace farm {
namespace {

using testing::ScenesOf;

class Touchable : public ComponentOf<Touchable> {
public:
    int downs = 0, drags = 0, ups = 0;
    void OnPointerDown() override { ++downs; }
    void OnPointerDrag() override { ++drags; }
    void OnPointerUp() override { ++ups; }
};

struct Board {
    Handle<Touchable> back, front, far;
    Engine engine{ScenesOf({{"A", [this](Scene& s) {
                                 auto make = [&](const char* name, Vec3 at, int order) {
                                     Object& o = s.CreateObject(name);
                                     o.localPosition = at;
                                     o.AddComponent<SpriteRenderer>("box", order);
                                     o.AddComponent<Collider>(Collider::Box({2, 2}));
                                     return Handle<Touchable>(&o.AddComponent<Touchable>());
                                 };
                                 back = make("back", {0, 0}, 1);
                                 front = make("front", {0.5f, 0}, 5);
                                 far = make("far", {6, 0}, 0);
                             }}})};
    Finger finger;
    Board() { engine.Start(); }
    void Frame() { engine.Frame(1.0 / 60); }
};

TEST(PointerTest, PressGoesToTheTopmostOfOverlappingColliders) {
    Board b;
    b.finger.Down(b.engine, {0.2f, 0});
    b.Frame();
    EXPECT_EQ(b.front->downs, 1);
    EXPECT_EQ(b.back->downs, 0);
}

TEST(PointerTest, DragEveryFrameWhileHeldAndReleaseToThePressedObjectAnywhere) {
    Board b;
    b.finger.Down(b.engine, {-0.8f, 0});  // only the back box is there
    b.Frame();
    EXPECT_EQ(b.back->downs, 1);
    EXPECT_EQ(b.back->drags, 0) << "no drag in the frame of the press";
    for (int i = 0; i < 5; ++i) b.Frame();
    EXPECT_EQ(b.back->drags, 5) << "held still, it still drags every frame";
    b.finger.MoveTo(b.engine, {6, 0});  // over the far box now
    b.Frame();
    b.finger.Up(b.engine);
    b.Frame();
    EXPECT_EQ(b.back->ups, 1);
    EXPECT_EQ(b.far->downs + b.far->ups + b.far->drags, 0);
}

TEST(PointerTest, ATapWithinOneFrameIsStillSeen) {
    Board b;
    b.finger.Down(b.engine, {6, 0});
    b.finger.Up(b.engine);
    b.Frame();
    EXPECT_EQ(b.far->downs, 1);
    b.Frame();
    EXPECT_EQ(b.far->ups, 1);
}

TEST(PointerTest, OnlyThePrimaryFingerPressesAndADisabledColliderIsNotThere) {
    Board b;
    Finger second(2);
    b.finger.Down(b.engine, {6, 0});
    second.Down(b.engine, {-0.8f, 0});
    b.Frame();
    EXPECT_EQ(b.far->downs, 1);
    EXPECT_EQ(b.back->downs, 0);
    EXPECT_EQ(b.engine.input().Touches().size(), 2u);
    b.finger.Up(b.engine);
    second.Up(b.engine);
    b.Frame();

    b.far->GetComponent<Collider>()->enabled = false;
    b.finger.Down(b.engine, {6, 0});
    b.Frame();
    EXPECT_EQ(b.far->downs, 1);
}

TEST(PointerTest, AnyHeldCoversKeysAndTouches) {
    Board b;
    b.Frame();
    EXPECT_FALSE(b.engine.input().AnyHeld());
    b.engine.input().PushKeyDown(Key::Space);
    b.Frame();
    EXPECT_TRUE(b.engine.input().AnyHeld());
    b.engine.input().PushKeyUp(Key::Space);
    b.Frame();
    EXPECT_FALSE(b.engine.input().AnyHeld());
    b.engine.input().PushKeyDown(Key::Back);
    b.Frame();
    EXPECT_TRUE(b.engine.input().BackPressed());
    b.Frame();
    EXPECT_FALSE(b.engine.input().BackPressed()) << "pressed in one frame only";
}

}  // namespace
}  // namespace farm
