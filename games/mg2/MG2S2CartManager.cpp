#include "MG2S2CartManager.h"

#include <algorithm>

#include "CarryingRabbit.h"
#include "Engine.h"
#include "HarvestNames.h"
#include "MG2S2BuahManager.h"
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

void MG2S2CartManager::OnStart() {
    col = GetComponent<Collider>();
    _anim = GetComponent<Animator>();
}

const OperationTable& MG2S2CartManager::Operations() const {
    static const OperationTable table = {Op(kReleaseFruitOp, &MG2S2CartManager::UnbindBuah),
                                         Op(kEnableColliderOp, &MG2S2CartManager::EnableCollider),
                                         Op(kPlaySfxOp, &MG2S2CartManager::PlaySFX),
                                         Op(kStopSfxOp, &MG2S2CartManager::StopSFX)};
    return table;
}

void MG2S2CartManager::Update() {
    if (_bm) CheckAFK();
}

void MG2S2CartManager::OnPointerDown() {
    oldPos = Vec3(PointerWorld());
    strokeAt = engine().time();
    if (CarryingRabbit* rabbit = CarryingRabbit::instance.get()) rabbit->PlaySleepWake();
}

void MG2S2CartManager::OnPointerDrag() {
    const Vec3 pointer(PointerWorld());
    if (!_bm || (pointer - oldPos).Length() < kStroke || !isDragOnCollider()) {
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
    _bm->RemoveDirt();
    if (++phase < kSpots) return;
    PlaySfx(clean);
    UnbindBuah();
}

void MG2S2CartManager::OnPointerUp() {
    Shake(false);
}

void MG2S2CartManager::Shake(bool on) {
    if (Animator* anim = _anim.get()) anim->SetBool(kCartShakeFlag, on);
    if (on && !_shaking && engine().time() - _rattledAt >= kRattleSeconds) {
        _rattledAt = engine().time();
        PlaySfx(rattle);
    }
    _shaking = on;
}

void MG2S2CartManager::HoldFruit(MG2S2BuahManager& buah) {
    _bm = &buah;
    phase = 0;
    timer = 0;
    if (Object* point = FruitPoint.get()) buah.object().SetParent(point, true);
    PlaySfx(splash);
}

void MG2S2CartManager::UnbindBuah() {
    if (Object* point = FruitPoint.get())
        for (Object* fruit : std::vector<Object*>(point->children())) fruit->SetParent(nullptr, true);
    if (MG2S2BuahManager* fruit = _bm.get()) fruit->ReturnBuah();
    _bm = nullptr;
}

void MG2S2CartManager::EnableCollider() {
    if (Collider* area = col.get()) area->enabled = true;
}

bool MG2S2CartManager::isDragOnCollider() const {
    for (const Collider* hit : engine().physics().OverlapCircle(PointerWorld(), kReach))
        if (hit->tag() == kCartTag) return true;
    return false;
}

void MG2S2CartManager::PlaySFX() {
    PlaySfx(gosok);
}

void MG2S2CartManager::StopSFX() {
    StopSfx();
}

void MG2S2CartManager::CheckAFK() {
    // A fruit left on the cart: show the scrubbing.
    _idle.Watch(
        [this] {
            if (_hintSwipe && HintPoint) _currHint.ShowUnder(*_hintSwipe, *HintPoint);
        },
        [this] { _currHint.Hide(); });
}

}  // namespace farm
