// CartRabbit: the running rabbit of the hay-cart run, with its cart of bale slots. It runs
// forward by itself; a swipe up or down moves it one lane; bales it runs into go onto the cart,
// stones and the cow knock it back into another lane and throw the top bale off; at the track's
// end it delivers the load and starts again from the start.
#pragma once

#include <vector>

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "Input.h"
#include "Rigidbody.h"
#include "SkeletonAnimation.h"
#include "SpriteRenderer.h"
#include "Vec2.h"

namespace farm {

class Collider;

class CartRabbit : public ComponentOf<CartRabbit> {
public:
    static constexpr float kLaneHeight = 1.5f;
    static constexpr float kStepPerFrame = 0.1f, kMaxSpeed = 7.5f;
    // A lane change is over this close to its lane: at short frames the rabbit's slide nears its
    // lane by a share of what is left each frame, and in floats may stop short of it for good.
    static constexpr float kLaneReached = 1e-3f;
    static constexpr double kKnockSeconds = 0.5, kRecoverSeconds = 0.5;
    // A swipe is this many points of finger travel (about 6 mm on a phone, 7 on a tablet, 9 on a
    // desktop screen: a point is nearly the same size on each, a pixel is not), and never more
    // than this share of the screen's shorter side, so a small window still takes a swipe.
    static constexpr float kSwipePoints = 36, kMaxSwipeShare = 0.12f;
    float swipeRange = kSwipePoints;  // screen pixels; worked out from the screen every frame
    std::vector<Handle<SpriteRenderer>> bales;
    Handle<SkeletonAnimation> skeleton;
    AudioClip moo, hit;
    AudioClip pickup;  // a bale lands on the cart
    AudioClip swipe;   // a lane change begins
    Handle<Animator> anim;
    Handle<Rigidbody> rb;
    Vec2 startTouchPos, currTouchPos;
    Vec2 initPos;
    int lane = 0;
    int direction = 1;
    bool stopTouch = false;
    bool isHit = false;
    bool isChangingLane = false;

    void OnStart() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    const OperationTable& Operations() const override;

    void Swipe();
    void Move(int dir);
    void AddBale(int index);
    void RemoveBale(int index);
    void Win();
    void Refresh();
    void RefreshOrder();

    int FilledBales() const;

private:
    Routine Hit();
    // The swiping finger's touch this frame, or none.
    const Touch* SwipingTouch() const;
    static float SwipeRangeFor(int screenWidth, int screenHeight, float pixelsPerPoint);
    // A touch's position with y growing upwards, as the swipe measures it.
    static Vec2 Upwards(Vec2 screen);

    // The finger the swipe is measured on: the engine's lead finger, so that a palm resting on
    // the screen (whatever its id) does not stand in for the finger that swipes. -1: none.
    int _finger = -1;
};

}  // namespace farm
