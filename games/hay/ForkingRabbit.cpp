/*
 * Moves the rabbit by flags: the walk operations and Starting set them, Update turns them into a
 * velocity, and leaving a tagged zone clears them. A lane goes through Starting, then StartWalk
 * and EndWalk as the button is used, then the end zone, whose exit asks HayLanesManager for the
 * next lane. SFXWalk runs beside this and reads the same flags.
 */
#include "ForkingRabbit.h"

#include "Collider.h"
#include "Engine.h"
#include "HayLanesManager.h"
#include "HayNames.h"
#include "Sfx.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
void SetOrder(Object* object, int order) {
    if (!object) return;
    if (auto* renderer = object->GetComponent<SpriteRenderer>()) renderer->sortingOrder = order;
}
}  // namespace

void ForkingRabbit::OnStart() {
    // Runs before the manager's start (the rabbit is built first): run after it, this would undo
    // the first lane's walk out of the start area.
    _isMoving = _isEnding = _isStarting = _isReverse = _isWinning = _isPlayingSFX = false;
    if (RabbitManager* rabbit = mascot.get()) rabbit->PlayForkingIdle();
}

const OperationTable& ForkingRabbit::Operations() const {
    static const OperationTable table = {Op(hay::kStartWalkOp, &ForkingRabbit::StartWalk),
                                         Op(hay::kEndWalkOp, &ForkingRabbit::EndWalk),
                                         Op(hay::kDestroyOp, &ForkingRabbit::Destroy)};
    return table;
}

void ForkingRabbit::Update() {
    // Without _isReverse the rabbit walks towards negative x. If the button is pressed while it is
    // still leaving the start area, the later line wins and the speed is 10, not 12.
    const float direction = _isReverse ? 1.0f : -1.0f;
    if (_isMoving) SetVelocityX(direction * kWalkSpeed);
    if (_isEnding || _isStarting) SetVelocityX(direction * kAutoSpeed);
}

void ForkingRabbit::SetVelocityX(float x) {
    if (Rigidbody* body = rb.get()) body->SetVelocity({x, 0});
}

void ForkingRabbit::Starting(bool isReverse, bool isLowered) {
    _isStarting = true;
    _isReverse = isReverse;
    if (RabbitManager* rabbit = mascot.get()) rabbit->PlayStartForking();
    ChangeLayer(isLowered);
    if (!_isPlayingSFX) StartRoutine(SFXWalk());
}

void ForkingRabbit::StartWalk() {
    engine().Log(hay::kWalkLog);
    if (_isEnding || _isWinning) return;
    engine().Log(hay::kWalkTrueLog);
    if (RabbitManager* rabbit = mascot.get()) rabbit->PlayStartForking();
    _isMoving = true;
    if (!_isPlayingSFX) StartRoutine(SFXWalk());
}

void ForkingRabbit::EndWalk() {
    engine().Log(hay::kStopLog);
    // While the rabbit finishes a lane by itself, letting go of the button must not cut the sound
    // or stop the mascot's forking.
    if (_isEnding || _isWinning) return;
    engine().Log(hay::kStopTrueLog);
    _isMoving = false;
    SetVelocityX(0);
    if (RabbitManager* rabbit = mascot.get()) rabbit->PlayStopForking();
    StopSfx();
}

// The rabbit, its first child and that child's first child get 4, 4, 4 when lowered and 6, 7, 7
// otherwise; a null one is skipped.
void ForkingRabbit::ChangeLayer(bool isLowered) {
    Object& rabbit = object();
    SetOrder(&rabbit, isLowered ? 4 : 6);
    Object* held = rabbit.GetChild(0);
    SetOrder(held, isLowered ? 4 : 7);
    SetOrder(held ? held->GetChild(0) : nullptr, isLowered ? 4 : 7);
}

void ForkingRabbit::Win(Vec2 pos) {
    _isMoving = false;
    if (RabbitManager* rabbit = mascot.get()) rabbit->PlayWin();
    object().SetPosition({pos.x, pos.y, 0});
    if (Object* held = object().GetChild(0)) held->SetActive(false);
    // From here on StartWalk and EndWalk return early, so a late press of the button cannot
    // restart the walk.
    _isWinning = true;
    if (Collider* collider = box.get()) collider->enabled = false;
    SetVelocityX(0);
    enabled = false;
}

void ForkingRabbit::Destroy() {
    engine().Destroy(object());
}

void ForkingRabbit::OnTriggerEnter(Collider& other) {
    if (other.tag() != hay::kDestroyerTag) return;
    // Clearing this also lets the forking sound run out, since SFXWalk does not look at _isEnding.
    _isMoving = false;
    _isEnding = true;
    if (HayLanesManager* manager = HayLanesManager::instance.get()) manager->ShowButton(false);
}

void ForkingRabbit::OnTriggerExit(Collider& other) {
    if (other.tag() == hay::kDestroyerTag) {
        _isEnding = false;
        SetVelocityX(0);
        if (HayLanesManager* manager = HayLanesManager::instance.get()) manager->ChangeLane();
    } else if (other.tag() == hay::kStarterTag) {
        _isStarting = false;
        // Stops the self-driven walk. If the button is already held, _isMoving is still set and
        // the next Update walks on at 12.
        SetVelocityX(0);
        if (RabbitManager* rabbit = mascot.get()) rabbit->PlayStopForking();
        if (HayLanesManager* manager = HayLanesManager::instance.get()) manager->ShowButton(true);
    }
}

Routine ForkingRabbit::SFXWalk() {
    // One routine at a time keeps its one-second beat: a walk resumed within the second joins it.
    while (_isMoving || _isStarting) {
        _isPlayingSFX = true;
        PlaySfx(forkSound);
        co_await Wait{kForkSoundSeconds};
    }
    _isPlayingSFX = false;
}

}  // namespace farm
