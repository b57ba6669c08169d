#include "MillHandle.h"

#include <cmath>

#include "DecimalText.h"
#include "Engine.h"
#include "FlourMillManager.h"
#include "MillNames.h"
#include "Pointer.h"
#include "Sfx.h"
#include "VectorMath.h"

namespace farm {

namespace {
constexpr float kRadToDeg = 57.29578f;
// Angles this close to the rest's 90 degrees count as 90 (the rest quaternion's float halves
// give 90.00001).
constexpr float kAngleSlack = 1e-3f;
// The crank hint sets off from the knob at rest, on the right of the hub.
constexpr float kHintFrom = 1.5f;
constexpr float kFullTurn = 6.2831853f;

float Wrap360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360;
    return a >= 360 ? 0 : a;
}
}  // namespace

float MillHandle::AngleOf(const Quat& q) {
    return Wrap360(2 * std::atan2(q.z, q.w) * kRadToDeg);
}

void MillHandle::OnCreate() {
    // Here rather than at the start: the manager may unlock the handle in its own start.
    isLocked = true;
}

void MillHandle::OnStart() {
    _isReseting = _isMoving = _isEnding = false;
    _anim = GetComponent<Animator>();
}

Vec2 MillHandle::GetDir() const {
    return PointerWorldOf(_finger) - object().position().xy();
}

void MillHandle::Play(const char* state) {
    if (Animator* anim = _anim.get()) anim->Play(state);
}

void MillHandle::TurnTo(const Quat& target, float dt) {
    object().localRotation = Slerp(object().localRotation, target, kFollow * dt);
}

void MillHandle::Update() {
    if (isLocked) return;
    const float dt = static_cast<float>(engine().deltaTime());
    if (_isEnding) {
        TurnTo(kTop, dt);
        if (object().localRotation.z <= kTopZ) {
            _isEnding = false;
            _isReseting = true;
        }
    } else if (_isReseting) {
        TurnTo(kRestOnward, dt);
        const Quat& q = object().localRotation;
        if (q.z <= -0.7f && q.w <= -0.7f) {
            _isReseting = false;
            object().localRotation = kRestPose;
            // A grain chosen while the handle swung back waits in the hopper: crank it next.
            if (FlourMillManager* manager = FlourMillManager::instance.get())
                manager->hintPhase = manager->inHopper().empty() ? FlourMillManager::kPhaseGrain
                                                                 : FlourMillManager::kPhaseCrank;
        }
    } else if (_isMoving) {
        if (!Crank(dt)) return;
    } else {
        Play(millnames::kHandleStill);
    }
    Object* hand = _hint.current();
    if (!hand) return;
    // Round the knob's path, and a rest where it set off before it goes round again.
    if (_hintRest > 0) {
        _hintRest -= dt;
        return;
    }
    timeCounter += dt;
    if (timeCounter >= kHintFrom + kFullTurn) {
        timeCounter = kHintFrom;
        _hintRest = kHintRestSeconds;
    }
    const Vec3 at = object().position();
    const Vec3 to{at.x + std::sin(timeCounter) * rotationRadius,
                  at.y + std::cos(timeCounter) * rotationRadius, at.z};
    hand->SetPosition(MoveTowards(hand->position(), to, kHintSpeed * dt));
}

bool MillHandle::Crank(float dt) {
    const Vec2 d = GetDir();
    const float targetAngle = 90 + std::atan2(d.y, d.x) * kRadToDeg;
    const Quat target = Quat::AxisAngle({0, 0, 1}, targetAngle);
    const Quat current = object().localRotation;
    const float c = AngleOf(current);
    engine().Log(millnames::kCrankLogStart + FormatFixed(c, 1) + millnames::kCrankLogBetween +
                 FormatFixed(targetAngle, 1));
    if (c > 80 && c <= 90 + kAngleSlack && Wrap360(targetAngle) > 90 + kAngleSlack) return false;
    Play(SameRotation(current, target) ? millnames::kHandleStill : millnames::kHandleTurning);
    TurnTo(target, dt);
    if (object().localRotation.z <= kTurnDoneZ) {
        _isMoving = false;
        _isEnding = true;
        StopSfx();
        StopGrind();
        if (FlourMillManager* manager = FlourMillManager::instance.get()) manager->CheckTask();
    }
    return true;
}

void MillHandle::OnPointerDown() {
    if (_isEnding || _isReseting) return;
    _finger = CurrentFinger();
    _isMoving = true;
    StopGrind();
    StartRoutine(SFXGrind(_grindRun));
}

void MillHandle::OnPointerUp() {
    // Only a crank under way has a grinding sound to stop: a finger lifted after the turn
    // completed would cut the chime of the check.
    if (!_isMoving) return;
    _isMoving = false;
    StopSfx();
    StopGrind();
}

void MillHandle::StopGrind() {
    ++_grindRun;
}

Routine MillHandle::SFXGrind(int run) {
    while (_isMoving && run == _grindRun) {
        PlaySfx(grind);
        co_await Wait{kGrindEvery};
    }
}

void MillHandle::GiveHint(bool show) {
    const Object* t = hint.get();
    if (!show || !t) {
        _hint.Hide();
        return;
    }
    Object* hand = _hint.Show(*t, object());
    // The handle moves this glove itself, round the knob's path from the knob at rest.
    if (auto* motion = hand->GetComponent<HintHandMotion>()) motion->anchor = nullptr;
    hand->SetPosition(object().position() + Vec3{rotationRadius, 0, 0});
    timeCounter = kHintFrom;
    _hintRest = 0;
}

}  // namespace farm
