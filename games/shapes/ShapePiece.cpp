/*
 * Carries a loose shape from the child's press to its place in the outline. Init ties the piece to
 * a slot and a basket spot for one round; the pointer handlers then set the state flags, and
 * Update reads them each frame to follow the finger or to slide. A drop that fits shows the fruit
 * at once, but the piece counts as placed only when the slide arrives.
 */
#include "ShapePiece.h"

#include "Animator.h"
#include "Engine.h"
#include "Sfx.h"
#include "ShapeSlot.h"
#include "ShapesManager.h"
#include "ShapesNames.h"
#include "ThrowableFruit.h"
#include "VectorMath.h"

namespace farm {

namespace {
RabbitManager* Rabbit() {
    ShapesManager* manager = ShapesManager::instance.get();
    return manager ? manager->rabbit.get() : nullptr;
}

void ShowPicture(Object* holder, const Sprite& picture) {
    if (SpriteRenderer* renderer = holder ? holder->GetComponent<SpriteRenderer>() : nullptr)
        renderer->sprite = picture;
}

void Hide(Object* holder) {
    if (SpriteRenderer* renderer = holder ? holder->GetComponent<SpriteRenderer>() : nullptr)
        renderer->enabled = false;
}
}  // namespace

void ShapePiece::Init(ShapeSlot& slot, Object& basketSpot) {
    if (picture) picture->sprite = slot.pieceImage;
    if (slot.picture) slot.picture->sprite = slot.outlineImage;
    ShowPicture(slot.object().GetChild(0), slot.pieceImage);
    _slot = &slot;
    _isPlaced = false;
    _isPlacing = false;
    ShowPicture(&basketSpot, slot.fruitImage);
    // The spot served last round's fruit, which reported its landing: this round's has not flown.
    if (auto* fruit = basketSpot.GetComponent<ThrowableFruit>()) fruit->isThrowed = false;
    basketSpot.SetActive(false);
    _basketSpot = &basketSpot;
}

// The slot and the piece were made for this round and go; the basket spot is only hidden, since
// Init is handed a spot that served before.
void ShapePiece::Destroy() {
    _hintHand.Hide();
    if (ShapeSlot* slot = _slot.get()) engine().Destroy(slot->object());
    engine().Destroy(object());
    if (Object* spot = _basketSpot.get()) spot->SetActive(false);
}

void ShapePiece::GiveHint(bool show) {
    if (!show) {
        _hintHand.Hide();
        return;
    }
    const ShapeSlot* slot = _slot.get();
    Object* copy = hint ? _hintHand.Show(*hint, object()) : nullptr;
    // The travel is an offset, not a destination: a piece at (1, 0) with its outline at (4, 2)
    // gives (3, 2).
    if (auto* motion = copy ? copy->GetComponent<HintHandMotion>() : nullptr; motion && slot)
        motion->travel = slot->object().position().xy() - object().position().xy();
}

void ShapePiece::OnPointerDown() {
    // A piece on its way into the outline is no longer the child's to move.
    if (_isPlaced || _isPlacing) return;
    _drag.Begin(object());
    _isDragging = true;
    Lift(true);
    PlaySfx(select);
    if (RabbitManager* rabbit = Rabbit()) rabbit->PlayHopping();
}

void ShapePiece::OnPointerUp() {
    // A release without an accepted press must not count as a drop, nor may one during the slide.
    if (_isPlaced || _isPlacing || !_isDragging) return;
    Lift(false);
    _drag.End();
    const ShapeSlot* slot = _slot.get();
    const bool fits =
        slot && DropByDistance(object().position().xy(), slot->object().position().xy(), kDropDistance);
    if (fits) {
        if (Object* spot = _basketSpot.get()) {
            spot->SetActive(true);
            spot->SetPosition(spot->position() + Vec3{0, kBasketRise, 0});
            if (auto* pop = spot->GetComponent<Animator>()) pop->Play(shapes::kFruitPopState, 0);
        }
        // _isDragging stays true here on purpose: Update returns early without it, and the slide
        // would never run.
        _isPlacing = true;
        return;
    }
    _drag.ReturnHome(object());
    _isDragging = false;
    PlaySfx(wrong);
    if (RabbitManager* rabbit = Rabbit()) rabbit->PlaySad();
}

void ShapePiece::Update() {
    if (!_isDragging || _isPlaced) return;
    if (_isPlacing)
        Slide();
    else
        _drag.Follow(object());
}

void ShapePiece::Slide() {
    ShapeSlot* slot = _slot.get();
    if (!slot) return;
    const Vec3 target = slot->object().position();
    // At 10 units per second, a drop 1.5 units away takes about 0.15 s to arrive.
    object().SetPosition(
        MoveTowards(object().position(), target, kSlideSpeed * static_cast<float>(engine().deltaTime())));
    if (!SamePosition(object().position(), target)) return;
    _isPlacing = false;
    PlaySfx(right);
    // Only the renderers are switched off. The slot object has to live on, as it carries the burst
    // and its position is still compared with the placed piece's.
    Hide(&slot->object());
    Hide(slot->object().GetChild(0));
    if (picture) picture->enabled = false;
    // Under the outline, so the stars go with it when the round is over.
    if (placedBurst) engine().Instantiate(*placedBurst, &slot->object());
    if (RabbitManager* rabbit = Rabbit())
        if (Object* spot = _basketSpot.get()) rabbit->PlayHappy(spot->name);
    _isPlaced = true;
}

void ShapePiece::Lift(bool held) {
    // The sorting order changes by a relative amount, so lifting twice would add 40 and lowering
    // once would leave 20 behind.
    if (held == _lifted) return;
    _lifted = held;
    const float scale = held ? kHeldScale : 1;
    object().localScale = {scale, scale, 1};
    if (picture) picture->sortingOrder += held ? kHeldLift : -kHeldLift;
}

}  // namespace farm
