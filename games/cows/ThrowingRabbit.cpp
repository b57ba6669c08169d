#include "ThrowingRabbit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "Collider.h"
#include "CowWalker.h"
#include "CowsManager.h"
#include "CowsNames.h"
#include "Engine.h"
#include "FeedingHint.h"
#include "FlyingBale.h"
#include "PhysicsWorld.h"
#include "Pointer.h"
#include "Sfx.h"
#include "VectorMath.h"

namespace farm {

namespace {
const Quat kTurned = Quat::Euler(0, 180, 0);

// A lane object is named by its number; anything else is no lane.
int LaneNumber(const Object* lane) {
    if (!lane) return 0;
    int number = 0;
    const std::string& name = lane->name;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return error == std::errc{} && end == name.data() + name.size() ? number : 0;
}

}  // namespace

void ThrowingRabbit::OnStart() {
    _isMoving = false;
    _isWinning = false;
    rb = GetComponent<Rigidbody>();
    anim = GetComponent<Animator>();
    if (Animator* a = anim.get()) a->Play(cows::kRabbitIdleState);
}

Vec2 ThrowingRabbit::GetMousePos() const {
    return PointerWorldOf(_finger);
}

bool ThrowingRabbit::isTurned() const {
    return !SameRotation(object().rotation(), Quat::Identity());
}

void ThrowingRabbit::Update() {
    if (_isWinning) return;
    CheckIdle();
    // The hint plays by itself (FeedingHint), from the rabbit wherever it stands.
    if (_isMoving) Drag();
}

void ThrowingRabbit::Drag() {
    Rigidbody* body = rb.get();
    const float x = object().position().x;
    float speed = (GetMousePos().x - x) * kChase;
    if ((x <= kLeftBound && speed < 0) || (x >= kRightBound && speed > 0)) speed = 0;
    if (body) body->SetVelocity({speed, 0});
    KeepWithinBounds();

    const float now = object().position().x;
    if (now > kTurnAbove)
        object().SetRotation(kTurned);
    else if (now < -kTurnAbove)
        object().SetRotation(Quat::Identity());
}

void ThrowingRabbit::KeepWithinBounds() {
    Vec3 at = object().position();
    if (at.x >= kLeftBound && at.x <= kRightBound) return;
    at.x = at.x < kLeftBound ? kLeftBound : kRightBound;
    object().SetPosition(at);
}

void ThrowingRabbit::OnPointerDown() {
    if (_isWinning) return;
    _isMoving = true;
    _finger = CurrentFinger();  // the rabbit follows this finger, whatever other fingers do
    PlaySfx(pick);
    if (Animator* a = anim.get()) a->Play(cows::kRabbitHeldState);
    HideHint();
}

void ThrowingRabbit::OnPointerUp() {
    if (_isWinning) return;
    _isMoving = false;
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
    // The last physics step of the drag may have carried it past an edge, where no later drag
    // would put it back: it would throw from there, half off a narrow screen.
    KeepWithinBounds();
    StartRoutine(ThrowBale());
}

int ThrowingRabbit::AimedLane() const {
    const Vec2 from = object().position().xy();
    for (const PhysicsWorld::Hit& hit :
         engine().physics().BoxCastAll(from, kCastSize, 0, {0, 1}, kCastReach)) {
        if (!hit.collider || hit.collider->tag() != cows::kCowTag) continue;
        const Object* spawnPoint = hit.collider->object().parent();
        return LaneNumber(spawnPoint ? spawnPoint->parent() : nullptr);
    }
    return 0;
}

namespace {
// Where the rabbit stands for a bale to come down on x, and which way it then faces: the side
// that keeps it clear of the band about the middle where it keeps whatever facing it had.
bool SpotFor(float x, float& rabbitX, bool& turned) {
    const float fromRight = x + ThrowingRabbit::kBaleOffset, fromLeft = x - ThrowingRabbit::kBaleOffset;
    const float clear = ThrowingRabbit::kTurnAbove + 0.2f;
    const bool right = fromRight > clear && fromRight <= ThrowingRabbit::kRightBound;
    const bool left = fromLeft < -clear && fromLeft >= ThrowingRabbit::kLeftBound;
    if (!right && !left) return false;
    turned = right;
    rabbitX = right ? fromRight : fromLeft;
    return true;
}
}  // namespace

ThrowingRabbit::HintAim ThrowingRabbit::AimForHint() const {
    const float x = object().position().x;
    HintAim best;
    const CowsManager* game = CowsManager::instance.get();
    for (int lane = 1; game && lane <= CowsManager::kLanes && !best.cow; ++lane) {
        Object* cowObject = game->CowOf(lane);
        const auto* cow = cowObject ? cowObject->GetComponent<CowWalker>() : nullptr;
        const auto* area = cowObject ? cowObject->GetComponent<Collider>() : nullptr;
        if (!cow || !area || !area->enabled) continue;
        // The carry's length depends on the spot, the spot on when the bale lands: twice over.
        HintAim aim{x, lane, true, false, cowObject};
        float there = 0;
        bool fit = true;
        for (int pass = 0; pass < 2 && fit; ++pass) {
            const double lands =
                engine().time() + FeedingHint::UntilLetGo(aim.rabbitX - x) + kHintThrowSeconds;
            fit = cow->Foresee(lands, there) && SpotFor(there, aim.rabbitX, aim.turned);
        }
        // The nearest lane is the surest throw: a nearer cow above the rabbit takes the bale.
        if (fit) best = aim;
    }
    if (best.cow) return best;
    const float step = isTurned() ? -kHintStep : kHintStep;
    best.rabbitX = std::clamp(x + step, kLeftBound, kRightBound);
    if (std::fabs(best.rabbitX - x) < 1) best.rabbitX = std::clamp(x - step, kLeftBound, kRightBound);
    best.turned = best.rabbitX > kTurnAbove ? true : best.rabbitX < -kTurnAbove ? false : isTurned();
    return best;
}

Routine ThrowingRabbit::ThrowBale() {
    const int lane = AimedLane();
    if (Animator* a = anim.get()) a->Play(cows::kRabbitThrowState);
    auto* collider = GetComponent<Collider>();
    if (collider) collider->enabled = false;
    co_await Wait{kThrowSeconds};
    if (collider) collider->enabled = true;
    const Object* baleTemplate = bale.get();
    if (!baleTemplate) co_return;
    Vec3 at = object().position();
    at.x += isTurned() ? -kBaleOffset : kBaleOffset;
    Object& thrown = engine().Instantiate(*baleTemplate, at, baleTemplate->localRotation);
    PlaySfx(toss);
    if (auto* flight = thrown.GetComponent<FlyingBale>()) flight->Starting(lane);
}

void ThrowingRabbit::CheckIdle() {
    _idle.Watch(
        [this] {
            const Object* hint = finger.get();
            Object* shown = hint ? _hintHand.Show(*hint, object()) : nullptr;
            if (auto* feed = shown ? shown->GetComponent<FeedingHint>() : nullptr) feed->rabbit = this;
        },
        [this] { _hintHand.Hide(); });
}

void ThrowingRabbit::HideHint() {
    _hintHand.Hide();
    _idle.SetShowing(false);
    _idle.Restart();
}

void ThrowingRabbit::Win() {
    _isWinning = true;
    _isMoving = false;
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
    KeepWithinBounds();
    // A glove frozen mid-carry would point at nothing through the whole win.
    HideHint();
    if (Animator* a = anim.get()) a->Play(cows::kRabbitWinState);
}

}  // namespace farm
