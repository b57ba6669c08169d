#include "MG7Movement.h"

#include <charconv>
#include <string>

#include "Collider.h"
#include "Engine.h"
#include "GameManager.h"
#include "MG7GandumManager.h"
#include "PhysicsWorld.h"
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

void Play(const AudioClip& clip) {
    if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(clip);
}
}  // namespace

void MG7Movement::OnStart() {
    _isMoving = false;
    _isWinning = false;
    rb = GetComponent<Rigidbody>();
    anim = GetComponent<Animator>();
    if (Animator* a = anim.get()) a->Play(kIdleState);
}

Vec2 MG7Movement::GetMousePos() const {
    return engine().ScreenToWorld(engine().input().PrimaryPosition());
}

bool MG7Movement::isTurned() const {
    return !SameRotation(object().rotation(), Quat::Identity());
}

void MG7Movement::Update() {
    if (_isWinning) return;
    CheckAFK();
    if (_isMoving)
        Drag();
    else if (_isShowingHint)
        SweepFinger();
}

void MG7Movement::Drag() {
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

void MG7Movement::KeepWithinBounds() {
    Vec3 at = object().position();
    if (at.x >= kLeftBound && at.x <= kRightBound) return;
    at.x = at.x < kLeftBound ? kLeftBound : kRightBound;
    object().SetPosition(at);
}

void MG7Movement::OnPointerDown() {
    if (_isWinning) return;
    _isMoving = true;
    Play(pick);
    if (Animator* a = anim.get()) a->Play(kHeldState);
    if (_isShowingHint) HideHint();
}

void MG7Movement::OnPointerUp() {
    if (_isWinning) return;
    _isMoving = false;
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
    // The last physics step of the drag may have carried it past an edge, where no later drag
    // would put it back: it would throw from there, half off a narrow screen.
    KeepWithinBounds();
    StartRoutine(ThrowBale());
}

int MG7Movement::AimedLane() const {
    const Vec2 from = object().position().xy();
    for (const PhysicsWorld::Hit& hit :
         engine().physics().BoxCastAll(from, kCastSize, 0, {0, 1}, kCastReach)) {
        if (!hit.collider || hit.collider->tag() != "Sapi") continue;
        const Object* spawnPoint = hit.collider->object().parent();
        return LaneNumber(spawnPoint ? spawnPoint->parent() : nullptr);
    }
    return 0;
}

Routine MG7Movement::ThrowBale() {
    const int lane = AimedLane();
    if (Animator* a = anim.get()) a->Play(kThrowState);
    auto* collider = GetComponent<Collider>();
    if (collider) collider->enabled = false;
    co_await Wait{kThrowSeconds};
    if (collider) collider->enabled = true;
    const Object* baleTemplate = bale.get();
    if (!baleTemplate) co_return;
    Vec3 at = object().position();
    at.x += isTurned() ? -kBaleOffset : kBaleOffset;
    Object& thrown = engine().Instantiate(*baleTemplate, at, baleTemplate->localRotation);
    Play(toss);
    if (auto* flight = thrown.GetComponent<MG7GandumManager>()) flight->Starting(lane);
}

void MG7Movement::CheckAFK() {
    if (engine().input().AnyHeld()) {
        _afkTime = 0;
        if (_isShowingHint || _currHint) HideHint();
        return;
    }
    if (_isShowingHint) return;
    _afkTime += static_cast<float>(engine().deltaTime());
    if (_afkTime < kIdleSeconds) return;
    _afkTime = 0;
    if (const Object* hint = finger.get())
        _currHint = &engine().Instantiate(*hint, object().position(), hint->localRotation);
    _isShowingHint = true;
    _hintRight = true;
}

void MG7Movement::HideHint() {
    _isShowingHint = false;
    if (Object* shown = _currHint.get()) engine().Destroy(*shown);
    _currHint = nullptr;
}

void MG7Movement::SweepFinger() {
    Object* hint = _currHint.get();
    if (!hint) return;
    const Vec3 rabbit = object().position();
    const float offset = _hintRight != isTurned() ? kHintReach : -kHintReach;
    float targetX = rabbit.x + offset;
    if (targetX >= kHintLimit) targetX = kHintLimit;
    if (targetX <= -kHintLimit) targetX = -kHintLimit;
    const Vec3 target{targetX, rabbit.y, rabbit.z};
    hint->SetPosition(
        MoveTowards(hint->position(), target, kHintSpeed * static_cast<float>(engine().deltaTime())));
    if (SamePosition(hint->position(), target)) _hintRight = !_hintRight;
}

void MG7Movement::Win() {
    _isWinning = true;
    _isMoving = false;
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
    KeepWithinBounds();
    // A finger frozen mid-sweep would point at nothing through the whole win.
    HideHint();
    if (Animator* a = anim.get()) a->Play(kWinState);
}

}  // namespace farm
