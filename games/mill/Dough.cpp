/*
 * Runs the dough through one round after another: choosing a shape, being dragged to the oven,
 * flying out as bread and leaving a copy on the board. The shape index picks the raw picture,
 * while _served counts finished flights and picks both the next flight and the next place. The
 * stage manager is told of each change of shape, of the drop into the oven and of the end of a
 * flight.
 */
#include "Dough.h"

#include "BreadBakingManager.h"
#include "Collider.h"
#include "KitchenDrag.h"
#include "MillNames.h"

namespace farm {

void Dough::OnStart() {
    _sr = GetComponent<SpriteRenderer>();
    _anim = GetComponent<Animator>();
    _initPos = object().position().xy();
}

const OperationTable& Dough::Operations() const {
    static const OperationTable table = {Op(millnames::kNextOp, &Dough::Next),
                                         Op(millnames::kPrevOp, &Dough::Prev),
                                         Op(millnames::kChangeRoundOp, &Dough::ChangeRound)};
    return table;
}

void Dough::SetPanel(bool shown) {
    if (Object* panel = shapePanel.get()) panel->SetActive(shown);
}

void Dough::ShowShape() {
    if (SpriteRenderer* sr = _sr.get(); sr && shape >= 0 && shape < static_cast<int>(sprite.size()))
        sr->sprite = sprite[static_cast<size_t>(shape)];
}

void Dough::Init() {
    SetPanel(true);
    if (SpriteRenderer* sr = _sr.get()) sr->enabled = true;
    if (Animator* anim = _anim.get()) anim->enabled = false;
    if (Collider* col = GetComponent<Collider>()) col->enabled = true;
    ShowShape();
}

void Dough::Next() {
    const int count = static_cast<int>(sprite.size());
    if (count == 0) return;
    shape = (shape + 1) % count;
    ShowShape();
    if (BreadBakingManager* stage = BreadBakingManager::instance.get()) stage->SetTask();
}

void Dough::Prev() {
    const int count = static_cast<int>(sprite.size());
    if (count == 0) return;
    // The count is added first because a remainder of -1 would stay negative: from shape 0 of 3
    // this gives (0 - 1 + 3) % 3 = 2.
    shape = (shape - 1 + count) % count;
    ShowShape();
    if (BreadBakingManager* stage = BreadBakingManager::instance.get()) stage->SetTask();
}

void Dough::OnPointerDown() {
    // Both the way back after a missed drop and the place for the next round.
    _initPos = object().position().xy();
    _drag.Begin(object());
    SetPanel(false);
    if (SpriteRenderer* sr = _sr.get()) {
        _initOrder = sr->sortingOrder;
        sr->sortingOrder = kDraggedOrder;
    }
}

void Dough::Update() {
    FollowClamped(_drag, object());
}

void Dough::OnTriggerEnter(Collider& other) {
    _oven.Enter(other);
}

void Dough::OnTriggerExit(Collider& other) {
    _oven.Exit(other);
}

void Dough::OnPointerUp() {
    if (!_drag.active()) return;
    _drag.End();
    if (SpriteRenderer* sr = _sr.get()) sr->sortingOrder = _initOrder;
    if (_oven.over()) {
        // Keeps the dough from being picked up again while it bakes; Init switches the collider
        // back on.
        if (Collider* col = GetComponent<Collider>()) col->enabled = false;
        if (BreadBakingManager* stage = BreadBakingManager::instance.get()) stage->PutDoughInOven();
        return;
    }
    PlaceAt(object(), _initPos);
    SetPanel(true);
}

void Dough::ServeBread() {
    if (Animator* anim = _anim.get()) {
        // Past the last flight the state simply keeps the clip it had.
        if (_served < flights.size()) anim->AddState(millnames::kServedState, flights[_served]);
        anim->enabled = true;
        anim->Play(millnames::kServedState, 0);
    }
}

void Dough::ChangeRound() {
    SpriteRenderer* sr = _sr.get();
    if (_served < cooledBreads.size())
        if (SpriteRenderer* cooled = cooledBreads[_served].get(); cooled && sr) {
            // The picture is copied before the dough is hidden, and the count goes up before the
            // stage is told, so a new round already finds the next place.
            cooled->sprite = sr->sprite;
            cooled->enabled = true;
        }
    ++_served;
    PlaceAt(object(), _initPos);
    if (sr) sr->enabled = false;
    if (BreadBakingManager* stage = BreadBakingManager::instance.get()) stage->ChangeRound();
}

void Dough::SetBaked(const Sprite& baked) {
    if (SpriteRenderer* sr = _sr.get()) sr->sprite = baked;
}

void Dough::CheerBreads() {
    if (Animator* tray = breadTray.get()) {
        tray->enabled = true;
        tray->Play(millnames::kBreadsCheer, 0);
    }
}

}  // namespace farm
