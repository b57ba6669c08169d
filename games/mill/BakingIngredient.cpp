/*
 * Carries an ingredient from press to pour and back. The trigger callbacks track whether it is
 * over the bowl, and the release either returns it home or snaps it to the pouring point and plays
 * the animation. The animation calls back through the named operations, of which BackAndDisable
 * ends the pour and moves the stage on.
 */
#include "BakingIngredient.h"

#include "BreadBakingManager.h"
#include "KitchenDrag.h"
#include "MillNames.h"
#include "Sfx.h"

namespace farm {

void BakingIngredient::OnStart() {
    _anim = GetComponent<Animator>();
    _sr = GetComponent<SpriteRenderer>();
}

const OperationTable& BakingIngredient::Operations() const {
    static const OperationTable table = {Op(millnames::kPlaySfxOp, &BakingIngredient::PlaySFX),
                                         Op(millnames::kBackAndDisableOp, &BakingIngredient::BackAndDisable),
                                         Op(millnames::kResetSpriteOp, &BakingIngredient::ResetSprite)};
    return table;
}

void BakingIngredient::OnPointerDown() {
    // Taken out of the bowl mid-pour, it would stop pouring tilted, its stream showing.
    if (_isPouring) return;
    // Stays off for the whole drag and after a missed drop; only the start of a pour switches it
    // on again.
    if (Animator* anim = _anim.get()) anim->enabled = false;
    if (SpriteRenderer* sr = _sr.get()) {
        _initOrder = sr->sortingOrder;
        sr->sortingOrder = kDraggedOrder;
    }
    _drag.Begin(object());
}

void BakingIngredient::Update() {
    FollowClamped(_drag, object());
}

void BakingIngredient::OnPointerUp() {
    // A press refused during a pour starts no drag, but its release still arrives here and must
    // not move the ingredient.
    if (!_drag.active()) return;
    _drag.End();
    if (SpriteRenderer* sr = _sr.get()) sr->sortingOrder = _initOrder;
    if (!_bowl.over()) {
        PlaceAt(object(), _drag.home());
        return;
    }
    PlaceAt(object(), _bowl.point());
    // Only BackAndDisable clears this, so a pour whose animation never calls it would leave the
    // ingredient refusing presses.
    _isPouring = true;
    if (Animator* anim = _anim.get()) {
        anim->enabled = true;
        anim->Play(object().tag == millnames::kEggTag ? millnames::kCrackEggState : millnames::kPourState, 0);
    }
}

void BakingIngredient::OnTriggerEnter(Collider& other) {
    _bowl.Enter(other);
}

void BakingIngredient::OnTriggerExit(Collider& other) {
    _bowl.Exit(other);
}

void BakingIngredient::PlaySFX() {
    if (!sfx.empty()) PlaySfx(sfx);
}

void BakingIngredient::BackAndDisable() {
    _isPouring = false;
    if (SpriteRenderer* sr = _sr.get(); sr && sprite.size() > 1) sr->sprite = sprite[1];
    // Relies on the drag keeping its home after End, which was called when the ingredient was let
    // go.
    StartRoutine(GoBackTo(&object(), _drag.home()));
    // NextStep also turns this ingredient's collider off, so it cannot be taken again on its way
    // home.
    if (BreadBakingManager* stage = BreadBakingManager::instance.get()) stage->NextStep();
    StopSfx();
}

void BakingIngredient::ResetSprite() {
    if (SpriteRenderer* sr = _sr.get(); sr && !sprite.empty()) sr->sprite = sprite[0];
}

}  // namespace farm
