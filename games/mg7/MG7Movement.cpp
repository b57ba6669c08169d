#include "MG7Movement.h"

#include <charconv>
#include <string>

#include "Collider.h"
#include "CowsNames.h"
#include "Engine.h"
#include "MG7GandumManager.h"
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

void MG7Movement::OnStart() {
    _isMoving = false;
    _isWinning = false;
    rb = GetComponent<Rigidbody>();
    anim = GetComponent<Animator>();
    if (Animator* a = anim.get()) a->Play(cows::kRabbitIdleState);
}

Vec2 MG7Movement::GetMousePos() const {
    return PointerWorldOf(_finger);
}

bool MG7Movement::isTurned() const {
    return !SameRotation(object().rotation(), Quat::Identity());
}

void MG7Movement::Update() {
    if (_isWinning) return;
    CheckAFK();
    // The hint sweeps by itself (the kit's sweep), beside the rabbit wherever it stands.
    if (_isMoving) Drag();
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
    _finger = CurrentFinger();  // the rabbit follows this finger, whatever other fingers do
    PlaySfx(pick);
    if (Animator* a = anim.get()) a->Play(cows::kRabbitHeldState);
    HideHint();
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
        if (!hit.collider || hit.collider->tag() != cows::kCowTag) continue;
        const Object* spawnPoint = hit.collider->object().parent();
        return LaneNumber(spawnPoint ? spawnPoint->parent() : nullptr);
    }
    return 0;
}

Routine MG7Movement::ThrowBale() {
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
    if (auto* flight = thrown.GetComponent<MG7GandumManager>()) flight->Starting(lane);
}

void MG7Movement::CheckAFK() {
    _afk.Watch(
        [this] {
            if (const Object* hint = finger.get()) _currHint.Show(*hint, object());
        },
        [this] { _currHint.Hide(); });
}

void MG7Movement::HideHint() {
    _currHint.Hide();
    _afk.SetShowing(false);
    _afk.Restart();
}

void MG7Movement::Win() {
    _isWinning = true;
    _isMoving = false;
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
    KeepWithinBounds();
    // A finger frozen mid-sweep would point at nothing through the whole win.
    HideHint();
    if (Animator* a = anim.get()) a->Play(cows::kRabbitWinState);
}

}  // namespace farm
