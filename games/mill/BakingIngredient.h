// BakingIngredient: an ingredient beside the bowl (flour, sugar, the egg, milk). Only the one
// whose turn it is can be taken (the stage enables its collider alone). Dragged over the bowl
// and let go, it snaps to the pouring point and pours ("Tuang"; the egg, tagged "Telur", is
// cracked instead: "PecahTelur"); the animation's end empties it, sends it home and moves the
// stage on. Let go anywhere else, it goes back to where it was taken.
#pragma once

#include <vector>

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "MillNames.h"
#include "Pointer.h"
#include "SpriteRenderer.h"

namespace farm {

class BakingIngredient : public ComponentOf<BakingIngredient> {
public:
    static constexpr int kDraggedOrder = 10;

    AudioClip sfx;               // may be none
    std::vector<Sprite> sprite;  // 0 full, 1 empty

    void OnStart() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    const OperationTable& Operations() const override;

    void PlaySFX();
    void BackAndDisable();
    void ResetSprite();

    bool isDragging() const { return _drag.active(); }
    bool isPouring() const { return _isPouring; }
    bool isOnBowl() const { return _bowl.over(); }

private:
    FollowDrag _drag;
    DropByTrigger _bowl{millnames::kBowlTag};  // its point: the bowl's first child, where it pours
    Handle<Animator> _anim;
    Handle<SpriteRenderer> _sr;
    int _initOrder = 0;
    bool _isPouring = false;
};

}  // namespace farm
