// Pointer routing: press on the topmost collider under the pointer, drag every frame while
// held, release to the object that was pressed, wherever the pointer is by then.
#include <gtest/gtest.h>

#include "Collider.h"
#include "SpriteRenderer.h"
#include "TestEngine.h"

namespace farm {
namespace {

using testing::ScenesOf;

// A board of three boxes is touched by simulated fingers, and each box counts the pointer hooks it
// gets. Input is given between frames and shows its effect in the next one, so the tests run a
// frame before they read a counter. A press picks the box, and from then on drags and the release
// go to that box, whatever the finger is over. Later tests put several fingers down at once and
// check that each keeps to its own box.
class Touchable : public ComponentOf<Touchable> {
public:
    int downs = 0, drags = 0, ups = 0;
    void OnPointerDown() override { ++downs; }
    void OnPointerDrag() override { ++drags; }
    void OnPointerUp() override { ++ups; }
};

// The order of the members matters: the scene lambda writes to the three handles through this, so
// they have to be declared, and thus constructed, before the engine.
struct Board {
    Handle<Touchable> back, front, far;
    Engine engine{ScenesOf({{"A", [this](Scene& s) {
                                 auto make = [&](const char* name, Vec3 at, int order) {
                                     Object& o = s.CreateObject(name);
                                     o.localPosition = at;
                                     // The sprite's order decides which box is on top: front has 5
                                     // and back has 1.
                                     o.AddComponent<SpriteRenderer>("box", order);
                                     o.AddComponent<Collider>(Collider::Box({2, 2}));
                                     return Handle<Touchable>(&o.AddComponent<Touchable>());
                                 };
                                 back = make("back", {0, 0}, 1);
                                 // Back covers x from -1 to 1 and front from -0.5 to 1.5. A press
                                 // at 0.2 is over both, and one at -0.8 meets back alone.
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

// Down and up both arrive before the frame, yet they are handed out one per frame: the press in
// the first, the release in the second. Taken together they could cancel out and the tap would be
// lost.
TEST(PointerTest, ATapWithinOneFrameIsStillSeen) {
    Board b;
    b.finger.Down(b.engine, {6, 0});
    b.finger.Up(b.engine);
    b.Frame();
    EXPECT_EQ(b.far->downs, 1);
    b.Frame();
    EXPECT_EQ(b.far->ups, 1);
}

// A palm resting on the screen (a finger that pressed nothing) must not stop another finger's
// tap; each finger drags and releases only what it pressed; what one finger holds another
// cannot take; and the primary pointer a component reads is the finger being routed.
class Follower : public ComponentOf<Follower> {
public:
    // These are screen positions, so the tests compare them with WorldToScreen of a world point
    // and not with the point itself.
    std::vector<Vec2> seenAtDrag;
    Vec2 seenAtUp;
    void OnPointerDrag() override { seenAtDrag.push_back(engine().input().PrimaryPosition()); }
    void OnPointerUp() override { seenAtUp = engine().input().PrimaryPosition(); }
};

TEST(PointerTest, EveryFingerPressesItsOwnTargetWhateverElseIsDown) {
    Board b;
    Finger palm(5), second(2);
    palm.Down(b.engine, {-20, 0});  // on nothing
    b.Frame();
    b.finger.Down(b.engine, {6, 0});
    b.Frame();
    EXPECT_EQ(b.far->downs, 1) << "the resting palm does not block a tap";
    second.Down(b.engine, {-0.8f, 0});
    b.Frame();
    EXPECT_EQ(b.back->downs, 1) << "a finger beside one that holds something presses its own";
    b.finger.Up(b.engine);
    b.Frame();
    EXPECT_EQ(b.far->ups, 1);
    EXPECT_EQ(b.back->ups, 0) << "each finger releases only what it pressed";
    // Read just before the frame, so the check holds however many frames went by earlier: one more
    // frame is one more drag, even after the other finger has lifted.
    const int backDrags = b.back->drags;
    b.Frame();
    EXPECT_EQ(b.back->drags, backDrags + 1);
    second.Up(b.engine);
    palm.Up(b.engine);
    b.Frame();
    EXPECT_EQ(b.back->ups, 1);
    // A touch stays in the list for the frame in which it ends. The first finger, lifted two
    // frames earlier, is no longer there.
    EXPECT_EQ(b.engine.input().Touches().size(), 2u) << "both lifting fingers are seen ending";

    b.far->GetComponent<Collider>()->enabled = false;
    b.finger.Down(b.engine, {6, 0});
    b.Frame();
    // The one press counted is the earlier one; the new press has added nothing.
    EXPECT_EQ(b.far->downs, 1) << "a disabled collider is not there";
}

TEST(PointerTest, WhatOneFingerHoldsAnotherCannotTakeAndEachDragReadsItsOwnFinger) {
    Board b;
    // Added after the engine has started, beside the Touchable on the same object; both components
    // get the pointer hooks.
    Follower& follower = b.back->object().AddComponent<Follower>();
    Finger second(2);
    b.finger.Down(b.engine, {-0.8f, 0});
    b.Frame();
    second.Down(b.engine, {-0.9f, 0.5f});  // the same box, already held
    b.Frame();
    EXPECT_EQ(b.back->downs, 1);
    b.finger.MoveTo(b.engine, {-0.7f, 0.2f});
    // Moved well away from the holder, so a drag that read the wrong finger would be far from the
    // expected position.
    second.MoveTo(b.engine, {3, 3});
    b.Frame();
    const Vec2 expected = b.engine.WorldToScreen({-0.7f, 0.2f});
    ASSERT_FALSE(follower.seenAtDrag.empty());
    EXPECT_NEAR(follower.seenAtDrag.back().x, expected.x, 0.01f);
    EXPECT_NEAR(follower.seenAtDrag.back().y, expected.y, 0.01f);
    // The holder lifts: the drag ends with it, not with the other finger.
    second.Up(b.engine);
    b.Frame();
    EXPECT_EQ(b.back->ups, 0);
    b.finger.Up(b.engine);
    b.Frame();
    EXPECT_EQ(b.back->ups, 1);
    // The holder lifts where it last moved to, so the position worked out for the drag holds for
    // the release too.
    EXPECT_NEAR(follower.seenAtUp.x, expected.x, 0.01f);
}

TEST(PointerTest, TheLeadFingerIsTheOneThatPressedSomething) {
    Board b;
    Finger palm(5);
    b.finger.Down(b.engine, {6, 0});
    b.Frame();
    // The palm is now the newest touch, so it would lead if the last finger down did.
    palm.Down(b.engine, {-20, 3});  // after the press, on nothing
    b.Frame();
    const Vec2 onFar = b.engine.WorldToScreen({6, 0});
    EXPECT_TRUE(b.engine.input().PrimaryHeld());
    EXPECT_NEAR(b.engine.input().PrimaryPosition().x, onFar.x, 0.01f)
        << "a palm that pressed nothing does not lead the finger that did";
    b.finger.Up(b.engine);
    b.Frame();
    // In the first frame the finger is still listed as ending; by the second only the palm is
    // left.
    b.Frame();
    EXPECT_TRUE(b.engine.input().PrimaryHeld()) << "the palm is still down";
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
    // BackPressed marks the moment of the press, while AnyHeld lasts until the key is let go. The
    // key is still down in the next frame, and BackPressed is false there all the same.
    EXPECT_TRUE(b.engine.input().BackPressed());
    b.Frame();
    EXPECT_FALSE(b.engine.input().BackPressed()) << "pressed in one frame only";
}

}  // namespace
}  // namespace farm
