/*
 * Handles one draggable piece from its spawn to its place in the outline. Init ties it to its
 * outline and its basket spot; a press starts the drag, and the release either starts a slide into
 * the outline or sends the piece home. Update follows the finger or advances the slide, depending
 * on _isPlacing. When the slide arrives, _isPlaced is set, which the manager polls to see whether
 * the round is finished.
 */
#include "MatchShapePiece.h"

#include "Animator.h"
#include "Engine.h"
#include "MatchShapeManager.h"
#include "MatchShapeSlot.h"
#include "Sfx.h"
#include "ShapesNames.h"
#include "ThrowableFruit.h"
#include "VectorMath.h"

namespace farm {

namespace {
RabbitManager* Rabbit() {
    MatchShapeManager* manager = MatchShapeManager::instance.get();
    return manager ? manager->rabbit.get() : nullptr;
}

// Accepts a null holder or one without a renderer and does nothing, so a GetChild result can be
// passed straight in.
void ShowPicture(Object* holder, const Sprite& picture) {
    if (SpriteRenderer* renderer = holder ? holder->GetComponent<SpriteRenderer>() : nullptr)
        renderer->sprite = picture;
}

void Hide(Object* holder) {
    if (SpriteRenderer* renderer = holder ? holder->GetComponent<SpriteRenderer>() : nullptr)
        renderer->enabled = false;
}
}  // namespace

void MatchShapePiece::Init(MatchShapeSlot& slot, Object& basketPoint) {
    if (_render) _render->sprite = slot._pieceImg;
    if (slot._render) slot._render->sprite = slot._slotImg;
    ShowPicture(slot.object().GetChild(0), slot._pieceImg);
    _slot = &slot;
    _isPlaced = false;
    _isPlacing = false;
    ShowPicture(&basketPoint, slot._animationImg);
    // The spot served last round's fruit, which reported its landing: this round's has not flown.
    if (auto* fruit = basketPoint.GetComponent<ThrowableFruit>()) fruit->isThrowed = false;
    // The spot already carries this round's picture but stays hidden until the piece is dropped on
    // its outline.
    basketPoint.SetActive(false);
    _basketPoint = &basketPoint;
}

// Takes the outline away together with the piece and switches the basket spot off, leaving the
// spot itself for the next round.
void MatchShapePiece::Destroy() {
    _currHint.Hide();
    if (MatchShapeSlot* slot = _slot.get()) engine().Destroy(slot->object());
    engine().Destroy(object());
    if (Object* spot = _basketPoint.get()) spot->SetActive(false);
}

void MatchShapePiece::GiveHint(bool show) {
    if (!show) {
        _currHint.Hide();
        return;
    }
    const MatchShapeSlot* slot = _slot.get();
    Object* hint = _hint ? _currHint.Show(*_hint, object()) : nullptr;
    // The glove's travel is the way from piece to outline: a piece at (1, 2) and an outline at (4,
    // -1) give (3, -3).
    if (auto* motion = hint ? hint->GetComponent<HintHandMotion>() : nullptr; motion && slot)
        motion->travel = slot->object().position().xy() - object().position().xy();
}

void MatchShapePiece::OnPointerDown() {
    // A piece on its way into the outline is no longer the child's to move.
    if (_isPlaced || _isPlacing) return;
    _drag.Begin(object());
    _isDragging = true;
    Lift(true);
    PlaySfx(select);
    if (RabbitManager* rabbit = Rabbit()) rabbit->PlayHoping();
}

void MatchShapePiece::OnPointerUp() {
    // A release counts only if the press before it was accepted, and a piece already sliding
    // cannot be dropped again.
    if (_isPlaced || _isPlacing || !_isDragging) return;
    Lift(false);
    _drag.End();
    const MatchShapeSlot* slot = _slot.get();
    const bool fits =
        slot && DropByDistance(object().position().xy(), slot->object().position().xy(), kDropDistance);
    if (fits) {
        if (Object* spot = _basketPoint.get()) {
            spot->SetActive(true);
            spot->SetPosition(spot->position() + Vec3{0, kBasketRise, 0});
            if (auto* pop = spot->GetComponent<Animator>()) pop->Play(shapes::kFruitPopState, 0);
        }
        // _isDragging stays true on purpose here: Update returns early without it, and the slide
        // would never advance.
        _isPlacing = true;
        return;
    }
    _drag.ReturnHome(object());
    _isDragging = false;
    PlaySfx(wrong);
    if (RabbitManager* rabbit = Rabbit()) rabbit->PlaySad();
}

void MatchShapePiece::Update() {
    if (!_isDragging || _isPlaced) return;
    if (_isPlacing)
        Slide();
    else
        _drag.Follow(object());
}

// Moves one step per frame, scaled by the frame time, and returns until the piece has reached the
// outline; what follows the position check therefore runs once.
void MatchShapePiece::Slide() {
    MatchShapeSlot* slot = _slot.get();
    if (!slot) return;
    const Vec3 target = slot->object().position();
    object().SetPosition(
        MoveTowards(object().position(), target, kSlideSpeed * static_cast<float>(engine().deltaTime())));
    if (!SamePosition(object().position(), target)) return;
    _isPlacing = false;
    PlaySfx(right);
    // The outline, its child and the piece all stop drawing, but their objects remain until the
    // round ends.
    Hide(&slot->object());
    Hide(slot->object().GetChild(0));
    if (_render) _render->enabled = false;
    // Under the outline, so the stars go with it when the round is over.
    if (_placedBurst) engine().Instantiate(*_placedBurst, &slot->object());
    if (RabbitManager* rabbit = Rabbit())
        if (Object* spot = _basketPoint.get()) rabbit->PlayHappy(spot->name);
    // From here FirstUnplaced passes over this piece, and the last one to get here lets the round
    // finish.
    _isPlaced = true;
}

void MatchShapePiece::Lift(bool held) {
    // The sorting order is changed by a relative amount, so a repeated call with the same value
    // would add or subtract kHeldLift twice and leave the piece on the wrong layer.
    if (held == _lifted) return;
    _lifted = held;
    const float scale = held ? kHeldScale : 1;
    object().localScale = {scale, scale, 1};
    if (_render) _render->sortingOrder += held ? kHeldLift : -kHeldLift;
}

}  // namespace farm
