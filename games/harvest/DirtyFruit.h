// DirtyFruit: a dirty fruit. The child drags it onto the cart (over the cart it snaps to
// the drop point, anywhere else it goes back); once scrubbed clean it hops back to the rabbit.
// At rest it hides behind the scene's mask (the cart's front); dragged, it is drawn whole on top.
#pragma once

#include <vector>

#include "Animator.h"
#include "Collider.h"
#include "Component.h"
#include "HarvestNames.h"
#include "Pointer.h"
#include "SpriteRenderer.h"

namespace farm {

class DirtyFruit : public ComponentOf<DirtyFruit> {
public:
    std::vector<Handle<SpriteRenderer>> dirts;  // a spot is dirty while its sprite is set
    bool isDragging() const { return _drag.active(); }
    bool isBoundable() const { return _drop.over(); }  // over the cart

    void OnStart() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    const OperationTable& Operations() const override;

    void Masked(bool isAffected);
    void RemoveDirt();
    void ReturnToRabbit();
    void GoBack();

private:
    bool InRabbitsPaws() const;

    FollowDrag _drag;
    DropByTrigger _drop{kCartTag};  // onto the cart's drop point, its first child
    Handle<Collider> _col;
    Handle<Animator> _anim;
    Handle<SpriteRenderer> _sr;
};

}  // namespace farm
