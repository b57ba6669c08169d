#include "WashingCart.h"

#include <algorithm>

#include "CarryingRabbit.h"
#include "DirtyFruit.h"
#include "Engine.h"
#include "HarvestNames.h"
#include "PhysicsWorld.h"
#include "Pointer.h"
#include "Sfx.h"

namespace farm {

namespace {
constexpr float kStroke = 0.1f;  // the least travel that counts as rubbing
constexpr float kReach = 0.5f;   // how near a "Cart" collider the pointer must be
constexpr float kSecondsPerSpot = 1;
constexpr int kSpots = 3;
constexpr double kRattleSeconds = 0.5;  // the rattle's length: a stop and go within it is one rattle
// A stroke counts the time since the one before, up to this: rubbing is timed the same at any
// frame rate (counting only the frames of a stroke asked for twice the speed at 60 fps as at
// 30, and five times at 144).
constexpr double kLongestStroke = 0.2;
}  // namespace

void WashingCart::OnStart() {
    col = GetComponent<Collider>();
    _anim = GetComponent<Animator>();
}

const OperationTable& WashingCart::Operations() const {
    static const OperationTable table = {
        Op(kReleaseFruitOp, &WashingCart::ReleaseFruit), Op(kEnableColliderOp, &WashingCart::EnableCollider),
        Op(kPlaySfxOp, &WashingCart::PlaySFX), Op(kStopSfxOp, &WashingCart::StopSFX)};
    return table;
}

void WashingCart::Update() {
    if (_fruit) WatchIdle();
}

void WashingCart::OnPointerDown() {
    oldPos = Vec3(PointerWorld());
    strokeAt = engine().time();
    if (CarryingRabbit* rabbit = CarryingRabbit::instance.get()) rabbit->PlaySleepWake();
}

void WashingCart::OnPointerDrag() {
    const Vec3 pointer(PointerWorld());
    if (!_fruit || (pointer - oldPos).Length() < kStroke || !IsPointerOnCart()) {
        Shake(false);
        return;
    }
    Shake(true);
    oldPos = pointer;
    const double now = engine().time();
    timer += static_cast<float>(std::min(std::max(now - strokeAt, engine().deltaTime()), kLongestStroke));
    strokeAt = now;
    if (timer < kSecondsPerSpot) return;
    // Each spot takes its own full second; what a stretch ran over is not carried on.
    timer = 0;
    _fruit->RemoveDirt();
    if (++phase < kSpots) return;
    PlaySfx(clean);
    ReleaseFruit();
}

void WashingCart::OnPointerUp() {
    Shake(false);
}

void WashingCart::Shake(bool on) {
    if (Animator* anim = _anim.get()) anim->SetBool(kCartShakeFlag, on);
    if (on && !_shaking && engine().time() - _rattledAt >= kRattleSeconds) {
        _rattledAt = engine().time();
        PlaySfx(rattle);
    }
    _shaking = on;
}

void WashingCart::HoldFruit(DirtyFruit& fruit) {
    _fruit = &fruit;
    phase = 0;
    timer = 0;
    if (Object* point = fruitPoint.get()) fruit.object().SetParent(point, true);
    PlaySfx(splash);
}

void WashingCart::ReleaseFruit() {
    if (Object* point = fruitPoint.get())
        for (Object* fruit : std::vector<Object*>(point->children())) fruit->SetParent(nullptr, true);
    if (DirtyFruit* fruit = _fruit.get()) fruit->ReturnToRabbit();
    _fruit = nullptr;
}

void WashingCart::EnableCollider() {
    if (Collider* area = col.get()) area->enabled = true;
}

bool WashingCart::IsPointerOnCart() const {
    for (const Collider* hit : engine().physics().OverlapCircle(PointerWorld(), kReach))
        if (hit->tag() == kCartTag) return true;
    return false;
}

void WashingCart::PlaySFX() {
    PlaySfx(scrubSound);
}

void WashingCart::StopSFX() {
    StopSfx();
}

void WashingCart::WatchIdle() {
    // A fruit left on the cart: show the scrubbing.
    _idle.Watch(
        [this] {
            if (swipeHint && hintPoint) _currHint.ShowUnder(*swipeHint, *hintPoint);
        },
        [this] { _currHint.Hide(); });
}

}  // namespace farm
