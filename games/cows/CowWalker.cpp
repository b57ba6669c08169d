/*
 * Runs one cow from its entry to its removal as a chain of routines. Starting launches StartDelay,
 * which walks the cow in and hands over to WalkWithInterval; that loop alternates walks and pauses
 * and calls CheckPos after each pause. Reaching the middle, being fed or ForceReturn stops the
 * chain and starts Returning, which ends by destroying the cow. _isReturning keeps a second exit
 * from starting, and Plan records the current phase so that Foresee can project it.
 */
#include "CowWalker.h"

#include <algorithm>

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

// A left cow coming in and a right cow going out both face +x: in each case the two flags are
// equal.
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
    // Fetched before the first Move, which quietly skips a body or animator it does not have.
    rb = GetComponent<Rigidbody>();
    anim = GetComponent<Animator>();
    FaceInwards(true);
    // The head (child 0) is drawn at the body's depth, so that a nearer lane's cow covers both.
    auto* body = GetComponent<SpriteRenderer>();
    Object* head = object().GetChild(0);
    if (auto* headRenderer = head ? head->GetComponent<SpriteRenderer>() : nullptr; headRenderer && body)
        headRenderer->sortingOrder = body->sortingOrder;

    Move(Inwards(), moveSpeed, cows::kCowWalkState);
    Plan(true, kEntrySeconds);
    co_await Wait{kEntrySeconds};
    Move(0, 0, cows::kCowIdleState);
    StartRoutine(WalkWithInterval());
}

Routine CowWalker::WalkWithInterval() {
    Random& random = engine().random();
    while (!_isReturning) {
        const float walk = random.Range(kWalkMin, kWalkMax);
        Move(Inwards(), moveSpeed, cows::kCowWalkState);
        Plan(true, walk);
        co_await Wait{walk};
        Move(0, 0, cows::kCowIdleState);
        const float pause = random.Range(kPauseMin, kPauseMax);
        Plan(false, pause);
        co_await Wait{pause};
        // The middle is tested only once a pause is over, so a cow that crosses x = 0 during a
        // walk still stands out its pause and can be fed in it.
        CheckPos();
    }
}

void CowWalker::CheckPos() {
    if (_isReturning) return;
    const float x = object().position().x;
    if (!(isOnLeft ? x >= 0 : x <= 0)) return;
    PlaySfx(hungryMoo);
    BeginReturn();
    // Played after BeginReturn because Returning leaves the animator alone until its turn wait
    // ends, so the hungry state has those 1.5 s to show.
    if (Animator* a = anim.get()) a->Play(cows::kCowHungryState);
}

void CowWalker::ForceReturn() {
    if (_isReturning) return;
    BeginReturn();
    Move(0, 0, cows::kCowIdleState);
}

void CowWalker::Plan(bool walking, double seconds) {
    _walking = walking;
    _phaseEnds = engine().time() + seconds;
}

// Steps through phases from now to `time`, taking the mean length for those not yet drawn: 1.25 s
// a walk, 1.5 s a pause. A left cow at -5 with speed 2 and 0.5 s of walk left, asked about 3 s
// ahead, reaches -4, stands until 2 s, then walks 1 s more to -2. x is written even when the
// answer is false.
bool CowWalker::Foresee(double time, float& x) const {
    x = object().position().x;
    if (_isReturning || _phaseEnds < 0) return false;
    const float speed = moveSpeed * Inwards();
    bool walking = _walking;
    double now = engine().time(), ends = _phaseEnds;
    while (now < time) {
        const double until = std::min(ends, time);
        if (walking) x += speed * static_cast<float>(until - now);
        now = until;
        if (now >= time) break;
        if (!walking && (isOnLeft ? x >= 0 : x <= 0)) return false;  // it leaves at this check
        walking = !walking;
        ends = now + (walking ? (kWalkMin + kWalkMax) / 2 : (kPauseMin + kPauseMax) / 2);
    }
    return true;
}

void CowWalker::BeginReturn() {
    _phaseEnds = -1;
    // Must come before StartRoutine, or it would stop the new Returning as well.
    StopAllRoutines();
    StartRoutine(Returning());
}

Routine CowWalker::Returning() {
    _isReturning = true;
    if (auto* collider = GetComponent<Collider>()) collider->enabled = false;
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
    co_await Wait{kTurnSeconds};
    FaceInwards(false);
    // At the default speed of 2 this is 4 units a second, 16 over the 4 s wait.
    Move(-Inwards(), 2 * moveSpeed, cows::kCowWalkState);
    co_await Wait{kLeaveSeconds};
    Move(0, 0, cows::kCowIdleState);
    // Destroying the cow empties the manager's handle to it, which is what frees the lane.
    engine().Destroy(object());
}

void CowWalker::OnTriggerEnter(Collider& other) {
    Object& bale = other.object();
    // A bale that has already landed on a cow (two cows overlapping where it fell) is eaten once.
    if (bale.tag != cows::kBaleTag || bale.isDestroyed()) return;
    engine().Destroy(bale);
    // A cow already on its way out still uses up the bale but scores nothing.
    if (_isReturning) return;
    StopAllRoutines();
    _phaseEnds = -1;
    if (Rigidbody* body = rb.get()) body->SetVelocity({});
    if (Animator* a = anim.get()) a->Play(cows::kCowEatState);
    PlaySfx(eat);
    // Leaving first: the sixth feed sends every cow out, and this one is already on its way.
    StartRoutine(Returning());
    if (CowsManager* manager = CowsManager::instance.get()) manager->AddScore();
}

}  // namespace farm
