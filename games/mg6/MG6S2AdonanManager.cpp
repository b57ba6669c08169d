/*
 * Handles the dough from shaping to serving. Init shows it with the shape panel, Next and Prev
 * change the shape and the task picture together, and a drop over the oven hands it to the stage
 * manager's BindRoti. A drop anywhere else sends it back and reopens the panel. ChangeRound puts
 * it at its recorded place, hides it and passes the round change on to the stage, whose dough step
 * calls Init again.
 */
#include "MG6S2AdonanManager.h"

#include "Collider.h"
#include "MG6S2Drag.h"
#include "MG6S2Manager.h"
#include "MillNames.h"

namespace farm {

void MG6S2AdonanManager::OnStart() {
    _sr = GetComponent<SpriteRenderer>();
    _anim = GetComponent<Animator>();
    _initPos = object().position().xy();
}

const OperationTable& MG6S2AdonanManager::Operations() const {
    static const OperationTable table = {Op(millnames::kNextOp, &MG6S2AdonanManager::Next),
                                         Op(millnames::kPrevOp, &MG6S2AdonanManager::Prev),
                                         Op(millnames::kChangeRoundOp, &MG6S2AdonanManager::ChangeRound)};
    return table;
}

void MG6S2AdonanManager::SetPanel(bool shown) {
    if (Object* panel = panelAdonan.get()) panel->SetActive(shown);
}

void MG6S2AdonanManager::ShowShape() {
    if (SpriteRenderer* sr = _sr.get();
        sr && indexSprite >= 0 && indexSprite < static_cast<int>(sprite.size()))
        sr->sprite = sprite[static_cast<size_t>(indexSprite)];
}

// Also undoes the last round: ChangeRound hid the picture, ServeRoti enabled the animator and the
// drop into the oven disabled the collider.
void MG6S2AdonanManager::Init() {
    SetPanel(true);
    if (SpriteRenderer* sr = _sr.get()) sr->enabled = true;
    if (Animator* anim = _anim.get()) anim->enabled = false;
    if (Collider* col = GetComponent<Collider>()) col->enabled = true;
    ShowShape();
}

void MG6S2AdonanManager::Next() {
    const int count = static_cast<int>(sprite.size());
    if (count == 0) return;
    indexSprite = (indexSprite + 1) % count;
    ShowShape();
    if (MG6S2Manager* stage = MG6S2Manager::instance.get()) stage->SetTask();
}

void MG6S2AdonanManager::Prev() {
    const int count = static_cast<int>(sprite.size());
    if (count == 0) return;
    // Adding count keeps the remainder from going negative: with 4 shapes, 0 goes to (0 - 1 + 4) %
    // 4 = 3.
    indexSprite = (indexSprite - 1 + count) % count;
    ShowShape();
    if (MG6S2Manager* stage = MG6S2Manager::instance.get()) stage->SetTask();
}

void MG6S2AdonanManager::OnPointerDown() {
    // Recorded at the grab, before the drag moves the dough; a missed drop and ChangeRound both
    // return it here.
    _initPos = object().position().xy();
    _drag.Begin(object());
    SetPanel(false);
    if (SpriteRenderer* sr = _sr.get()) {
        _initOrder = sr->sortingOrder;
        sr->sortingOrder = kDraggedOrder;
    }
}

void MG6S2AdonanManager::Update() {
    FollowClamped(_drag, object());
}

void MG6S2AdonanManager::OnTriggerEnter(Collider& other) {
    _oven.Enter(other);
}

void MG6S2AdonanManager::OnTriggerExit(Collider& other) {
    _oven.Exit(other);
}

void MG6S2AdonanManager::OnPointerUp() {
    if (!_drag.active()) return;
    _drag.End();
    if (SpriteRenderer* sr = _sr.get()) sr->sortingOrder = _initOrder;
    if (_oven.over()) {
        if (Collider* col = GetComponent<Collider>()) col->enabled = false;
        if (MG6S2Manager* stage = MG6S2Manager::instance.get()) stage->BindRoti();
        return;
    }
    PlaceAt(object(), _initPos);
    SetPanel(true);
}

void MG6S2AdonanManager::ServeRoti() {
    if (Animator* anim = _anim.get()) {
        anim->enabled = true;
        anim->Play(millnames::kServedState, 0);
    }
}

void MG6S2AdonanManager::ChangeRound() {
    PlaceAt(object(), _initPos);
    if (SpriteRenderer* sr = _sr.get()) sr->enabled = false;
    if (MG6S2Manager* stage = MG6S2Manager::instance.get()) stage->ChangeRound();
}

// Lasts until the next ShowShape, which Init calls when the dough step comes round again.
void MG6S2AdonanManager::SetMateng(const Sprite& baked) {
    if (SpriteRenderer* sr = _sr.get()) sr->sprite = baked;
}

}  // namespace farm
