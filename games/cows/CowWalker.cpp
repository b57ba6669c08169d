#include "CowWalker.h"

#include "Collider.h"
#include "CowsManager.h"
#include "CowsNames.h"
#include "Engine.h"
#include "Sfx.h"
#include "SpriteRenderer.h"

namespace farm {

void CowWalker::OnStart() {
    _isReturning = false;
}

const OperationTable& CowWalker::Operations() const {
    static const OperationTable table = {Op(cows::kStartingOp, &CowWalker::Starting)};
    return table;
}

void CowWalker::Starting() {
    StartRoutine(StartDelay());
}

void CowWalker::FaceInwards(bool inwards) {
    // The art faces -x; a half turn about the vertical axis makes it face +x.
    const bool facePlusX = inwards == isOnLeft;
    object().localRotation = facePlusX ? Quat::Euler(0, 180, 0) : Quat::Identity();
}

void CowWalker::Move(float direction, float speed, const char* state) {
    if (Rigidbody* body = rb.get()) body->SetVelocity({direction * speed, 0});
    if (Animator* a = anim.get()) a->Play(state);
}

Routine CowWalker::StartDelay() {
    rb = GetComponent<Rigidbody>();
    anim = GetComponent<Animator>();
    FaceInwards(true);
    // The head (child 0) is drawn at the body's depth, so that a nearer lane's cow covers both.
    auto* body = GetComponent<SpriteRenderer>();
    Object* head = object().GetChild(0);
    if (auto* headRenderer = head ? head->GetComponent<SpriteRenderer>() : nullptr; headRenderer && body)
        headRenderer->sortingOrder = body->sortingOrder;

    Move(Inwards(), moveSpeed, cows::kCowWalkState);
    co_await Wait{kEntrySeconds};
    Move(0, 0, cows::kCowIdleState);
    StartRoutine(WalkWithInterval());
}

Routine CowWalker::WalkWithInterval() {
    Random& random = engine().random();
    while (!_isReturning) {
        const float walk = random.Range(kWalkMin, kWalkMax);
        Move(Inwards(), moveSpeed, cows::kCowWalkState);
        co_await Wait{walk};
        Move(0, 0, cows::kCowIdleState);
        co_await Wait{random.Range(kPauseMin, kPauseMax)};
        CheckPos();
    }
}

void CowWalker::CheckPos() {
    if (_isReturning) return;
    const float x = object().position().x;
    if (!(isOnLeft ? x >= 0 : x <= 0)) return;
    PlaySfx(hungryMoo);
    BeginReturn();
    if (Animator* a = anim.get()) a->Play(cows::kCowHungryState);
}

void CowWalker::ForceReturn() {
    if (_isReturning) return;
    BeginReturn();
    Move(0, 0, cows::kCowIdleState);
}

void CowWalker::BeginReturn() {
    StopAllRoutines();
    StartRoutine(Returning());
}

Routine CowWalker::Returning() {
    _isReturning = true;
    if (auto* collider = GetComponent<Collider>()) collider->enabled = false;
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
    co_await Wait{kTurnSeconds};
    FaceInwards(false);
    Move(-Inwards(), 2 * moveSpeed, cows::kCowWalkState);
    co_await Wait{kLeaveSeconds};
    Move(0, 0, cows::kCowIdleState);
    engine().Destroy(object());
}

void CowWalker::OnTriggerEnter(Collider& other) {
    Object& bale = other.object();
    // A bale that has already landed on a cow (two cows overlapping where it fell) is eaten once.
    if (bale.tag != cows::kBaleTag || bale.isDestroyed()) return;
    engine().Destroy(bale);
    if (_isReturning) return;
    StopAllRoutines();
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
    if (Animator* a = anim.get()) a->Play(cows::kCowEatState);
    PlaySfx(eat);
    // Leaving first: the sixth feed sends every cow out, and this one is already on its way.
    StartRoutine(Returning());
    if (CowsManager* manager = CowsManager::instance.get()) manager->AddScore();
}

}  // namespace farm
