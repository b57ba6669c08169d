/*
 * Leads the rabbit through three fields of three lanes each. Spawn fills a field with lane copies
 * and calls StartLane, which places the rabbit and starts its walk in. ChangeLane ends a lane and
 * starts the next or, after the third, calls ChangeField, which spawns the next field or starts
 * Win. _round and _lane, both counted from 1, choose the field, the lane copy, the rabbit's
 * direction, the button and the camera position, so a step that needs the old lane must run before
 * they change.
 */
#include "MG5Manager.h"

#include "UiCanvas.h"

#include "Engine.h"
#include "HayNames.h"
#include "MG5Movement.h"
#include "Mg5Family.h"
#include "Sfx.h"
#include "SpriteRenderer.h"
#include "Stage.h"

namespace farm {

namespace {
Object* LaneContainer(const Handle<Object>& field) {
    return field ? field->GetChild(1) : nullptr;
}

}  // namespace

void MG5Manager::OnCreate() {
    PublishManager(instance, *this);
}

void MG5Manager::OnStart() {
    StartStage();
    _mg5Move = Rabbit ? Rabbit->GetComponent<MG5Movement>() : nullptr;
    _round = 1;
    _moveCamera = false;
    Spawn();
}

void MG5Manager::Update() {
    if (_moveCamera) MoveCamera();
    if (!_isWon) CheckAFK();
}

// The middle slot gets a copy of lane2, the others one of lane1. Each copy hangs under its slot,
// where CurrentLane finds it as child 0.
void MG5Manager::Spawn() {
    _lane = 1;
    if (_round < 1 || _round > static_cast<int>(fields.size()) || !fields[_round - 1]) return;
    Object& field = *fields[_round - 1];
    field.SetActive(true);
    if (Object* container = LaneContainer(fields[_round - 1]))
        for (int i = 0; i < container->childCount(); ++i)
            if (const Object* source = (i == 1 ? lane2 : lane1).get())
                engine().Instantiate(*source, container->GetChild(i));
    StartLane();
}

Object* MG5Manager::CurrentLane() const {
    if (_round < 1 || _round > static_cast<int>(fields.size())) return nullptr;
    Object* container = LaneContainer(fields[_round - 1]);
    Object* slot = container ? container->GetChild(_lane - 1) : nullptr;
    Object* copy = slot ? slot->GetChild(0) : nullptr;
    return copy && !copy->isDestroyed() ? copy : nullptr;
}

// The lane copy's children are used by position: 0 is the rabbit's start, 1 holds the hay tufts
// and 3 is switched on here. Reordering them breaks this.
void MG5Manager::StartLane() {
    Object* copy = CurrentLane();
    if (!copy) return;
    if (Object* hay = copy->GetChild(1))
        for (Object* tuft : hay->children())
            if (auto* renderer = tuft->GetComponent<SpriteRenderer>())
                renderer->maskInteraction = MaskInteraction::VisibleOutsideMask;
    if (Object* rabbit = Rabbit.get()) {
        if (Object* start = copy->GetChild(0)) {
            const Vec3 at = start->position();
            rabbit->SetPosition({at.x, at.y, 0});
        }
        rabbit->SetRotation(_lane == 2 ? Quat::AxisAngle({0, 1, 0}, 180) : Quat{});
    }
    if (MG5Movement* movement = _mg5Move.get()) movement->Starting(_lane == 2, _round == 2);
    if (Object* shown = copy->GetChild(3)) shown->SetActive(true);
}

// Lanes 1 and 3 use the left button, lane 2 the right one. Hiding the buttons also takes the hint
// away, as it points at one of them.
void MG5Manager::ShowButton(bool isShow) {
    if (Object* left = leftBtn.get()) left->SetActive(isShow && _lane != 2);
    if (Object* right = rightBtn.get()) right->SetActive(isShow && _lane == 2);
    if (!isShow) GiveHint(false);
}

void MG5Manager::ChangeLane() {
    SpriteRenderer* open = nullptr;
    for (const auto& point : targetPoints)
        if (auto* renderer = point ? point->GetComponent<SpriteRenderer>() : nullptr;
            renderer && !renderer->sprite.empty()) {
            open = renderer;
            break;
        }
    // Must come before _lane changes, since CurrentLane looks the copy up by it: after lane 1, a
    // raised _lane would destroy lane 2.
    if (Object* copy = CurrentLane()) engine().Destroy(*copy);
    // Without an open marker left the lanes go on all the same.
    if (_lane == 3) {
        PlaySfx(endLane);
        ChangeField();
        if (open) open->sprite = {};
    } else {
        _lane += 1;
        PlaySfx(endLane);
        if (open) open->sprite = {};
        StartLane();
    }
}

void MG5Manager::ChangeField() {
    if (_round == 3) {
        StartRoutine(Win());
        return;
    }
    _round += 1;
    Spawn();
    _moveCamera = true;
}

void MG5Manager::MoveCamera() {
    Object* camera = MG5camera.get();
    if (!camera) {
        _moveCamera = false;
        return;
    }
    const float target = _round == 2 ? kSecondFieldX : kThirdFieldX;
    // The camera jumps to the field in one step instead of gliding, and the flag falls once x has
    // arrived.
    camera->SetPosition({target, 0, -10});
    if (camera->position().x == target) _moveCamera = false;
}

void MG5Manager::CheckAFK() {
    const MG5Movement* rabbit = _mg5Move.get();
    if (!rabbit) return;
    // Only a rabbit that waits at its button needs a hint; walking in or out it needs none.
    _idle.Watch([&] { GiveHint(true); }, [&] { GiveHint(false); }, !rabbit->isWaiting());
}

void MG5Manager::GiveHint(bool show) {
    if (!show) {
        _hint.Hide();
        _idle.SetShowing(false);
        return;
    }
    Object* button = _lane == 2 ? rightBtn.get() : leftBtn.get();
    // With no visible button to point at, _idle is told that no hint is showing, so its state
    // matches the screen.
    if (!hint || !button || !button->activeInHierarchy()) {
        _idle.SetShowing(false);
        return;
    }
    // Placed where the button is, not on it: the button breathes, and a glove breathing with it
    // would seem to press and let go all the while it shows one long press.
    Object* slot = button->parent();
    const UiAnchor* place = slot ? slot->GetComponent<UiAnchor>() : nullptr;
    if (!place || !slot->parent()) {
        _hint.ShowUnder(*hint, *button);
        return;
    }
    // The hint takes the slot's anchor, with the offset moved by the button's place in the slot:
    // offset (100, 50) and a button at (5, 0) give (105, 50).
    if (Object* shown = _hint.ShowUnder(*hint, *slot->parent()))
        shown->AddComponent<UiAnchor>(place->anchor, place->offset + button->localPosition.xy());
}

Routine MG5Manager::Win() {
    // Ends the idle check in Update, so that no new hint comes up during the win tune.
    _isWon = true;
    GiveHint(false);
    // The last lane's sound is cut with the forking; the bales come with the win tune instead.
    StopSfx();
    CelebrateWin({.sound = win, .cheer = [this] {
                      if (MG5Movement* rabbit = _mg5Move.get()) {
                          const Vec3 at = fields.size() > 2 && fields[2] ? fields[2]->position() : Vec3{};
                          rabbit->Win({at.x, at.y});
                      }
                      if (Object* pile = bales.get()) pile->SetActive(true);
                      if (Object* left = leftBtn.get()) left->SetActive(false);
                  }});
    co_await Wait{kWinSeconds};
    LeaveStage(StageExit::NextStage, kHayCartScene);
}

}  // namespace farm
