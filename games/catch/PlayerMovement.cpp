#include "PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "CatchNames.h"
#include "CatchTheFruit.h"
#include "Collider.h"
#include "Engine.h"
#include "Pointer.h"
#include "Sfx.h"
#include "Spawner.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
const Quat kFacingRight = Quat::Euler(0, 180, 0);

bool IsDurian(const Object& object) {
    const auto* renderer = object.GetComponent<SpriteRenderer>();
    return renderer && renderer->sprite.name == kDurianPicture;
}
}  // namespace

void PlayerMovement::OnCreate() {
    instance = this;
}

void PlayerMovement::OnStart() {
    rb = GetComponent<Rigidbody>();
}

void PlayerMovement::OnPointerDown() {
    _isMoving = true;
    _finger = CurrentFinger();  // the rabbit runs after this finger, whatever others do
}

void PlayerMovement::OnPointerUp() {
    _isMoving = false;
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
}

void PlayerMovement::Update() {
    FollowPointer();
    KeepInside();
}

// Bodies move before the pointer's news of the frame is handled, and a slow frame runs many
// steps at the speed the last frame set: no step may carry the rabbit past an edge, held or
// not, however long the frame.
void PlayerMovement::FixedUpdate() {
    Rigidbody* body = rb.get();
    if (!body) return;
    const float x = object().position().x;
    const auto step = static_cast<float>(Engine::kFixedDeltaTime);
    Vec2 v = body->velocity();
    const float limited = std::clamp(v.x, (Spawner::kLeft - x) / step, (Spawner::kRight - x) / step);
    if (limited != v.x) body->SetVelocity({limited, v.y});
}

void PlayerMovement::KeepInside() {
    Vec3 at = object().position();
    if (at.x >= Spawner::kLeft && at.x <= Spawner::kRight) return;
    at.x = std::clamp(at.x, Spawner::kLeft, Spawner::kRight);
    object().SetPosition(at);
}

void PlayerMovement::FollowPointer() {
    Rigidbody* body = rb.get();
    if (isHurting || !_isMoving || !body) return;
    const float pointerX = PointerWorldOf(_finger).x;
    const Vec3 at = object().position();
    float speed = (pointerX - at.x) * kChase;
    if ((at.x <= Spawner::kLeft && speed < 0) || (at.x >= Spawner::kRight && speed > 0)) speed = 0;
    body->SetVelocity({speed, 0});
    if (std::fabs(speed) > kRunSpeed)
        if (RabbitManager* anim = rabbitanim.get()) anim->PlayMove();
    FaceTowards(pointerX);
}

void PlayerMovement::FaceTowards(float pointerX) {
    const float x = object().position().x;
    // A finger straight above leaves the rabbit looking where it looked.
    if (pointerX > x)
        object().SetRotation(kFacingRight);
    else if (pointerX < x)
        object().SetRotation(Quat::Identity());
}

void PlayerMovement::OnTriggerEnter(Collider& other) {
    Object& thing = other.object();
    if (!IsDurian(thing)) return;
    engine().Destroy(thing);
    StartRoutine(Hurt());
    PlaySfx(damage);
}

Routine PlayerMovement::Hurt() {
    isHurting = true;
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
    if (CatchTheFruit* game = CatchTheFruit::instance.get()) game->ReducePoint();
    if (RabbitManager* anim = rabbitanim.get()) anim->PlayDamage();
    co_await Wait{kHurtSeconds};
    isHurting = false;
}

void PlayerMovement::StopMovement() {
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
    enabled = false;
}

void PlayerMovement::GiveHint(bool show) {
    if (!show)
        _currHint.Hide();
    else if (const Object* marker = _hint.get())
        _currHint.Show(*marker, object());
}

}  // namespace farm
