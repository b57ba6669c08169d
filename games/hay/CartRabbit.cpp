/*
 * Runs the cart forward and turns finger travel into lane changes. Update lets Swipe read the
 * touches, which may call Move to pick a lane, then slides the rabbit towards that lane's height.
 * Triggers do the rest: a bale is loaded, a cow or stone starts Hit, and the track's end hands the
 * load to HayCartManager, which calls Refresh back for the next run. The enabled flags of the slot
 * renderers are the record of the load.
 */
#include "CartRabbit.h"

#include <algorithm>
#include <cmath>

#include "Collider.h"
#include "Engine.h"
#include "HayCartManager.h"
#include "HayNames.h"
#include "ScreenDensity.h"
#include "Sfx.h"

namespace farm {

namespace {
// Returns the target itself once it is within reach, so arrival leaves no rounding gap and a zero
// distance is not divided by.
Vec3 MoveTowardsExactly(Vec3 from, Vec3 to, float maxDistance) {
    const Vec3 d = to - from;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (distance <= maxDistance || distance == 0) return to;
    return from + d * (maxDistance / distance);
}
}  // namespace

void CartRabbit::OnStart() {
    initPos = object().position().xy();
    anim = GetComponent<Animator>();
}

const OperationTable& CartRabbit::Operations() const {
    static const OperationTable table = {Op(hay::kAddBaleOp, &CartRabbit::AddBale),
                                         Op(hay::kRemoveBaleOp, &CartRabbit::RemoveBale)};
    return table;
}

// The floor of 0.1 keeps a zero density from shrinking the range to nothing. With 3 pixels per
// point and a short side of 1080 the range is min(108, 129.6) = 108; with density 1 and a short
// side of 200 the share wins, at 24.
float CartRabbit::SwipeRangeFor(int screenWidth, int screenHeight, float pixelsPerPoint) {
    const float shortSide = static_cast<float>(std::min(screenWidth, screenHeight));
    return std::min(kSwipePoints * std::max(pixelsPerPoint, 0.1f), kMaxSwipeShare * shortSide);
}

Vec2 CartRabbit::Upwards(Vec2 screen) {
    return {screen.x, static_cast<float>(engine().screenHeight()) - screen.y};
}

void CartRabbit::Update() {
    if (const HayCartManager* game = HayCartManager::instance.get(); game && game->isGameOver) return;
    Swipe();
    if (isHit) return;
    Object& self = object();
    const Vec3 at = self.localPosition;
    const float maxStep = kMaxSpeed * static_cast<float>(engine().deltaTime());
    // Running and sliding share one cap. At 60 frames a second it is 0.125, enough for the plain
    // 0.1 step, but with 1.5 of height still to cover nearly all of it goes into the slide and the
    // run forward slows.
    self.localPosition = MoveTowardsExactly(at, {at.x + kStepPerFrame, kLaneHeight * lane, 0}, maxStep);
    if (isChangingLane && std::abs(self.localPosition.y - kLaneHeight * lane) < kLaneReached) {
        self.localPosition.y = kLaneHeight * lane;
        stopTouch = false;
        isChangingLane = false;
        // A finger still on the screen starts its next swipe from where it is now.
        if (const Touch* touch = SwipingTouch()) startTouchPos = Upwards(touch->position);
        RefreshOrder();
    }
}

const Touch* CartRabbit::SwipingTouch() const {
    for (const Touch& touch : engine().input().Touches())
        if (touch.fingerId == _finger) return &touch;
    return nullptr;
}

// Follows one finger at a time: lets go of it when it lifts, takes over the lead finger, then
// measures its travel. Taking over ends the call, so a new finger cannot swipe in that same frame.
void CartRabbit::Swipe() {
    if (engine().input().Touches().empty()) {
        _finger = -1;
        return;
    }
    const ScreenDensity* density = engine().Service<ScreenDensity>();
    swipeRange =
        SwipeRangeFor(engine().screenWidth(), engine().screenHeight(), density ? density->pixelsPerPoint : 1);
    const Touch* followed = SwipingTouch();
    if (followed && followed->phase == TouchPhase::Ended) {
        stopTouch = false;
        engine().Log(hay::kEndedLog);
    }
    if (!followed || followed->phase == TouchPhase::Ended) {
        _finger = -1;
        followed = nullptr;
    }
    // The swipe goes with the lead finger: one that came down later, or the one left on the
    // screen when the swiping finger lifts (measured from where it is, so a still palm never
    // swipes).
    if (const int lead = engine().input().CurrentFinger(); lead != _finger) {
        _finger = lead;
        followed = SwipingTouch();
        if (!followed) return;
        stopTouch = false;
        startTouchPos = Upwards(followed->position);
        if (followed->phase == TouchPhase::Began) engine().Log(hay::kBeganLog);
        return;
    }
    if (!followed) return;
    const Touch& touch = *followed;
    if (touch.phase == TouchPhase::Moved) {
        engine().Log(hay::kMovedLog);
        currTouchPos = Upwards(touch.position);
        // stopTouch makes a drag fire once. Update clears it when the lane is reached and measures
        // afresh from there, so one long drag can cross two lanes.
        if (!stopTouch && !isChangingLane) {
            const float d = currTouchPos.y - startTouchPos.y;
            if (d > swipeRange) {
                stopTouch = true;
                Move(1);
            } else if (d < -swipeRange) {
                stopTouch = true;
                Move(-1);
            }
        }
    }
}

// The callers pass 1 or -1, and a step past an edge is refused, which keeps lane within -1 to 1.
void CartRabbit::Move(int dir) {
    if ((lane < 0 && dir < 0) || (dir >= 1 && lane > 0)) return;
    direction = dir;
    RefreshOrder();
    isChangingLane = true;
    lane += dir;
    // Towards a nearer lane the rabbit is drawn in front at once; towards a farther one only
    // once it gets there.
    if (dir < 0) RefreshOrder();
    if (!isHit) PlaySfx(swipe);
}

void CartRabbit::AddBale(int index) {
    if (index >= 0 && index < static_cast<int>(bales.size()))
        if (SpriteRenderer* slot = bales[index].get()) slot->enabled = true;
}

void CartRabbit::RemoveBale(int index) {
    if (index >= 0 && index < static_cast<int>(bales.size()))
        if (SpriteRenderer* slot = bales[index].get()) slot->enabled = false;
}

int CartRabbit::FilledBales() const {
    int filled = 0;
    for (const auto& slot : bales) filled += slot && slot->enabled;
    return filled;
}

// Lower lanes are drawn in front: lanes -1, 0 and 1 give orders 5, 4 and 3. Bales go one above the
// cart, the top slot two.
void CartRabbit::RefreshOrder() {
    const int order = 4 - lane;
    if (auto* own = GetComponent<SpriteRenderer>()) own->sortingOrder = order;
    if (SkeletonAnimation* figure = skeleton.get())
        if (auto* body = figure->object().GetComponentInChildren<SpriteRenderer>(true))
            body->sortingOrder = order;
    for (const auto& slot : bales)
        if (SpriteRenderer* r = slot.get())
            r->sortingOrder = order + (r->object().name == hay::kTopSlotObject ? 2 : 1);
}

void CartRabbit::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.tag();
    if (tag.empty()) return;
    if (const HayCartManager* game = HayCartManager::instance.get(); game && game->isGameOver) return;
    if (tag == hay::kEnderTag) {
        // Counted before the slots are cleared, because FilledBales reads the same flags.
        const int delivered = FilledBales();
        for (const auto& slot : bales)
            if (SpriteRenderer* r = slot.get()) r->enabled = false;
        if (HayCartManager* game = HayCartManager::instance.get()) game->Refresh(delivered);
    } else if (tag == hay::kBaleTag) {
        // Taken even when the cart is full: that bale is lost.
        other.object().SetActive(false);
        for (const auto& slot : bales)
            if (SpriteRenderer* r = slot.get(); r && !r->enabled) {
                // This does not enable the slot; AddBale does. The state's name ends with the slot
                // object's name, so the two must be renamed together.
                if (Animator* a = anim.get()) a->Play(hay::kLoadBaleState + r->object().name, 0);
                PlaySfx(pickup);
                break;
            }
    } else if (tag == hay::kCowTag || tag == hay::kStoneTag) {
        if (tag == hay::kCowTag) other.object().SetActive(false);
        PlaySfx(tag == hay::kCowTag ? moo : hit);
        StartRoutine(Hit());
        for (auto it = bales.rbegin(); it != bales.rend(); ++it)
            if (SpriteRenderer* r = it->get(); r && r->enabled) {
                if (Animator* a = anim.get()) a->Play(hay::kDropBaleState + r->object().name, 0);
                break;
            }
    }
}

// While isHit is set Update does not move the rabbit, so the velocity of -1 carries it back for
// half a second; it then stands for another half before running on.
Routine CartRabbit::Hit() {
    isHit = true;
    RefreshOrder();
    // A knock during a lane change returns to the lane just left: going from 0 to 1, direction is
    // 1, so -1 leads back to 0. Otherwise lane -1 goes up and the others down, so Move does not
    // refuse.
    Move(isChangingLane ? -direction : (lane < 0 ? 1 : -1));
    if (SkeletonAnimation* figure = skeleton.get()) figure->SetAnimation(0, hay::kHitAnimation, false);
    if (Rigidbody* body = rb.get()) body->SetVelocity({-1, 0});
    co_await Wait{kKnockSeconds};
    if (Rigidbody* body = rb.get()) body->SetVelocity({0, 0});
    co_await Wait{kRecoverSeconds};
    isHit = false;
    if (SkeletonAnimation* figure = skeleton.get()) figure->SetAnimation(0, hay::kRunAnimation, true);
}

void CartRabbit::Win() {
    if (Animator* a = anim.get()) a->Play(hay::kCartWinState);
}

void CartRabbit::Refresh() {
    object().SetPosition({initPos.x, initPos.y, 0});
    lane = 0;
    RefreshOrder();
}

}  // namespace farm
