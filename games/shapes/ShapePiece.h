// ShapePiece: a loose shape of the shape game, on the piece template and every copy. The
// child drags it; let go close enough to its own outline it slides into place, and then the
// piece and its outline vanish while its fruit shows up in the basket. Let go anywhere else it
// goes back to where it was picked up. It also shows the idle hint, a glove that travels from
// it to its outline.
#pragma once

#include "Assets.h"
#include "Component.h"
#include "HintHand.h"
#include "Pointer.h"
#include "SpriteRenderer.h"

namespace farm {

class ShapeSlot;

class ShapePiece : public ComponentOf<ShapePiece> {
public:
    static constexpr float kDropDistance = 1.5f;  // at most this far from its outline, it fits
    static constexpr float kSlideSpeed = 10;      // units per second into the outline
    static constexpr float kBasketRise = 1;       // how far its fruit rises into sight in the basket
    static constexpr float kHeldScale = 1.12f;    // a held piece is lifted towards the child
    static constexpr int kHeldLift = 20;          // and drawn over everything else it passes

    Handle<SpriteRenderer> picture;
    Handle<Object> hint;         // the hint glove's template, travelling from the piece to its outline
    Handle<Object> placedBurst;  // stars bursting out of the outline as the piece fits (may be absent)
    AudioClip select, wrong, right;

    void Init(ShapeSlot& slot, Object& basketSpot);
    void Destroy();
    void GiveHint(bool show);

    void OnPointerDown() override;
    void OnPointerUp() override;
    void Update() override;

    bool isPlaced() const { return _isPlaced; }
    bool isPlacing() const { return _isPlacing; }
    bool isDragging() const { return _isDragging; }
    ShapeSlot* slot() const { return _slot.get(); }
    Object* basketSpot() const { return _basketSpot.get(); }
    Object* shownHint() const { return _hintHand.current(); }

private:
    void Slide();
    void Lift(bool held);

    bool _isDragging = false;
    bool _isPlaced = false;
    bool _isPlacing = false;
    FollowDrag _drag;  // the press offset and where the piece was picked up
    Handle<ShapeSlot> _slot;
    Handle<Object> _basketSpot;
    HintHand _hintHand;
    bool _lifted = false;
};

}  // namespace farm
