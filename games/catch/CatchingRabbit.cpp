#include "CatchingRabbit.h"

#include <algorithm>
#include <cmath>

#include "BouncedDurian.h"
#include "CatchManager.h"
#include "CatchNames.h"
#include "Collider.h"
#include "Engine.h"
#include "FruitDropper.h"
#include "Pointer.h"
#include "Sfx.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
const Quat kFacingRight = Quat::Euler(0, 180, 0);

bool IsDurian(const Object& object) {
    const auto* renderer = object.GetComponent<SpriteRenderer>();
    return renderer && renderer->sprite.name == kDurianPicture;
}
}  // namespace

void CatchingRabbit::OnCreate() {
    instance = this;
}

void CatchingRabbit::OnStart() {
    rb = GetComponent<Rigidbody>();
}

void CatchingRabbit::OnPointerDown() {
    _isMoving = true;
    _finger = CurrentFinger();  // the rabbit runs after this finger, whatever others do
}

void CatchingRabbit::OnPointerUp() {
    _isMoving = false;
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
}

void CatchingRabbit::Update() {
    FollowPointer();
    KeepInside();
}

// Bodies move before the pointer's news of the frame is handled, and a slow frame runs many
// steps at the speed the last frame set: no step may carry the rabbit past an edge, held or
// not, however long the frame.
void CatchingRabbit::FixedUpdate() {
    Rigidbody* body = rb.get();
    if (!body) return;
    const float x = object().position().x;
    const auto step = static_cast<float>(Engine::kFixedDeltaTime);
    Vec2 v = body->velocity();
    const float limited =
        std::clamp(v.x, (FruitDropper::kLeft - x) / step, (FruitDropper::kRight - x) / step);
    if (limited != v.x) body->SetVelocity({limited, v.y});
}

void CatchingRabbit::KeepInside() {
    Vec3 at = object().position();
    if (at.x >= FruitDropper::kLeft && at.x <= FruitDropper::kRight) return;
    at.x = std::clamp(at.x, FruitDropper::kLeft, FruitDropper::kRight);
    object().SetPosition(at);
}

void CatchingRabbit::FollowPointer() {
    Rigidbody* body = rb.get();
    if (isHurting || !_isMoving || !body) return;
    const float pointerX = PointerWorldOf(_finger).x;
    const Vec3 at = object().position();
    float speed = (pointerX - at.x) * kChase;
    if ((at.x <= FruitDropper::kLeft && speed < 0) || (at.x >= FruitDropper::kRight && speed > 0)) speed = 0;
    body->SetVelocity({speed, 0});
    if (std::fabs(speed) > kRunSpeed)
        if (RabbitManager* anim = mascot.get()) anim->PlayMove();
    FaceTowards(pointerX);
}

void CatchingRabbit::FaceTowards(float pointerX) {
    const float x = object().position().x;
    // A finger straight above leaves the rabbit looking where it looked.
    if (pointerX > x)
        object().SetRotation(kFacingRight);
    else if (pointerX < x)
        object().SetRotation(Quat::Identity());
}

void CatchingRabbit::OnTriggerEnter(Collider& other) {
    Object& thing = other.object();
    if (!IsDurian(thing)) return;
    // The durian itself is gone at once (it can no longer be caught); its picture bounces off
    // the rabbit's head, away from the middle, among the fruit so that the win clears it too.
    if (const Object* bounce = bounceTemplate.get()) {
        Object& flying = engine().Instantiate(*bounce, thing.parent());
        flying.SetPosition(thing.position());
        if (auto* away = flying.GetComponent<BouncedDurian>())
            away->away = thing.position().x < object().position().x ? -1.0f : 1.0f;
    }
    engine().Destroy(thing);
    StartRoutine(Hurt());
    PlaySfx(hurtSound);
}

Routine CatchingRabbit::Hurt() {
    isHurting = true;
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
    if (CatchManager* game = CatchManager::instance.get()) game->LosePoints();
    if (RabbitManager* anim = mascot.get()) anim->PlayDamage();
    co_await Wait{kHurtSeconds};
    isHurting = false;
}

void CatchingRabbit::StopMovement() {
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
    enabled = false;
}

void CatchingRabbit::GiveHint(bool show) {
    if (!show)
        _currHint.Hide();
    else if (const Object* marker = hintMarker.get())
        _currHint.Show(*marker, object());
}

}  // namespace farm
