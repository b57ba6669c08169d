#include "HayLanesManager.h"

#include "UiCanvas.h"

#include "Engine.h"
#include "ForkingRabbit.h"
#include "HayFamily.h"
#include "HayNames.h"
#include "ProgressMarkers.h"
#include "Sfx.h"
#include "SpriteRenderer.h"
#include "Stage.h"

namespace farm {

namespace {
Object* LaneContainer(const Handle<Object>& field) {
    return field ? field->GetChild(1) : nullptr;
}

}  // namespace

void HayLanesManager::OnCreate() {
    PublishManager(instance, *this);
}

void HayLanesManager::OnStart() {
    StartStage();
    _forking = rabbit ? rabbit->GetComponent<ForkingRabbit>() : nullptr;
    _round = 1;
    _moveCamera = false;
    Spawn();
}

void HayLanesManager::Update() {
    if (_moveCamera) MoveCamera();
    PlaceButtons();
    if (!_isWon) CheckIdle();
}

void HayLanesManager::Spawn() {
    _lane = 1;
    if (_round < 1 || _round > static_cast<int>(fields.size()) || !fields[_round - 1]) return;
    Object& field = *fields[_round - 1];
    field.SetActive(true);
    if (Object* container = LaneContainer(fields[_round - 1]))
        for (int i = 0; i < container->childCount(); ++i)
            if (const Object* source = (i == 1 ? backLaneTemplate : laneTemplate).get())
                engine().Instantiate(*source, container->GetChild(i));
    StartLane();
}

Object* HayLanesManager::CurrentLane() const {
    if (_round < 1 || _round > static_cast<int>(fields.size())) return nullptr;
    Object* container = LaneContainer(fields[_round - 1]);
    Object* slot = container ? container->GetChild(_lane - 1) : nullptr;
    Object* copy = slot ? slot->GetChild(0) : nullptr;
    return copy && !copy->isDestroyed() ? copy : nullptr;
}

void HayLanesManager::StartLane() {
    Object* copy = CurrentLane();
    if (!copy) return;
    if (Object* hay = copy->GetChild(1))
        for (Object* tuft : hay->children())
            if (auto* renderer = tuft->GetComponent<SpriteRenderer>())
                renderer->maskInteraction = MaskInteraction::VisibleOutsideMask;
    if (Object* figure = rabbit.get()) {
        if (Object* start = copy->GetChild(0)) {
            const Vec3 at = start->position();
            figure->SetPosition({at.x, at.y, 0});
        }
        figure->SetRotation(_lane == 2 ? Quat::AxisAngle({0, 1, 0}, 180) : Quat{});
    }
    if (ForkingRabbit* movement = _forking.get()) movement->Starting(_lane == 2, _round == 2);
    if (Object* shown = copy->GetChild(3)) shown->SetActive(true);
}

void HayLanesManager::ShowButton(bool show) {
    if (show) PlaceButtons();
    if (Object* left = leftButton.get()) left->SetActive(show && _lane != 2);
    if (Object* right = rightButton.get()) right->SetActive(show && _lane == 2);
    if (!show) GiveHint(false);
}

void HayLanesManager::ChangeLane() {
    SpriteRenderer* open = nullptr;
    for (const auto& point : markers)
        if (auto* renderer = point ? point->GetComponent<SpriteRenderer>() : nullptr;
            renderer && !renderer->sprite.empty()) {
            open = renderer;
            break;
        }
    if (Object* copy = CurrentLane()) engine().Destroy(*copy);
    // Without an open marker left the lanes go on all the same.
    if (_lane == 3) {
        PlaySfx(endLane);
        ChangeField();
        ClearMarker(open);
    } else {
        _lane += 1;
        PlaySfx(endLane);
        ClearMarker(open);
        StartLane();
    }
}

// The finished lane's badge clears: its star pops in when the badges are the scene's row.
void HayLanesManager::ClearMarker(SpriteRenderer* open) {
    if (!open) return;
    if (ProgressMarkers* row = progress.get())
        row->Earn();
    else
        open->sprite = {};
}

void HayLanesManager::ChangeField() {
    if (_round == 3) {
        StartRoutine(Win());
        return;
    }
    _round += 1;
    Spawn();
    _moveCamera = true;
}

void HayLanesManager::MoveCamera() {
    Object* view = camera.get();
    if (!view) {
        _moveCamera = false;
        return;
    }
    const float target = _round == 2 ? kSecondFieldX : kThirdFieldX;
    view->SetPosition({target, 0, -10});
    if (view->position().x == target) _moveCamera = false;
}

// While the rabbit waits to walk, each frame: the camera and the screen's shape decide where
// it shows. Walking, the button stays where the finger pressed it.
void HayLanesManager::PlaceButtons() {
    const ForkingRabbit* forking = _forking.get();
    const Object* figure = rabbit.get();
    if (!forking || !figure || !forking->isWaiting()) return;
    const bool back = _lane == 2;  // walked to the right: behind the rabbit is to its left
    const Vec2 beside = figure->position().xy() +
                        Vec2{back ? -kButtonBesideRabbit.x : kButtonBesideRabbit.x, kButtonBesideRabbit.y};
    Object* button = back ? rightButton.get() : leftButton.get();
    Object* slot = button ? button->parent() : nullptr;
    UiAnchor* place = slot ? slot->GetComponent<UiAnchor>() : nullptr;
    const UiCanvas* canvas = slot && slot->parent() ? slot->parent()->GetComponent<UiCanvas>() : nullptr;
    if (!place || !canvas) return;
    place->anchor = {0.5f, 0.5f};
    place->offset = canvas->ScreenToCanvas(engine().WorldToScreen(beside));
    place->Place();
}

void HayLanesManager::CheckIdle() {
    const ForkingRabbit* forking = _forking.get();
    if (!forking) return;
    // Only a rabbit that waits at its button needs a hint; walking in or out it needs none.
    _idle.Watch([&] { GiveHint(true); }, [&] { GiveHint(false); }, !forking->isWaiting());
}

void HayLanesManager::GiveHint(bool show) {
    if (!show) {
        _hint.Hide();
        _idle.SetShowing(false);
        return;
    }
    Object* button = _lane == 2 ? rightButton.get() : leftButton.get();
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
    if (Object* shown = _hint.ShowUnder(*hint, *slot->parent()))
        shown->AddComponent<UiAnchor>(place->anchor, place->offset + button->localPosition.xy());
}

Routine HayLanesManager::Win() {
    _isWon = true;
    GiveHint(false);
    // The last lane's sound is cut with the forking; the bales come with the win tune instead.
    StopSfx();
    CelebrateWin({.confetti = confetti, .sound = win, .cheer = [this] {
                      if (ForkingRabbit* forking = _forking.get()) {
                          const Vec3 at = fields.size() > 2 && fields[2] ? fields[2]->position() : Vec3{};
                          forking->Win({at.x, at.y});
                      }
                      if (Object* pile = bales.get()) pile->SetActive(true);
                      if (Object* left = leftButton.get()) left->SetActive(false);
                  }});
    co_await Wait{kWinSeconds};
    LeaveStage(StageExit::NextStage, kHayCartScene);
}

}  // namespace farm
