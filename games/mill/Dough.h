// Dough: the bread stage's dough. Shown on the table with its shape panel once the mixing is
// done; the panel's arrows turn it through its shapes (the task bubble shows the bread of the
// shape). Dragged into the oven and let go, it goes in to bake; let go elsewhere, it goes back
// and the panel comes again. Served from the oven, it plays "Done": the bread flies up and
// lands in its place on the bread board, where a bread of its picture stays (so the win shows
// every bread made), and the end of "Done" moves the stage to its next round. The shape chosen
// stays for the next round.
#pragma once

#include <memory>
#include <vector>

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "MillNames.h"
#include "Pointer.h"
#include "SpriteRenderer.h"

namespace farm {

class Dough : public ComponentOf<Dough> {
public:
    static constexpr int kDraggedOrder = 10;

    int shape = 0;
    std::vector<Sprite> sprite;  // the raw dough in each shape
    Handle<Object> shapePanel;
    // The n-th bread served flies by flights[n] and stays as cooledBreads[n], where it lands.
    std::vector<std::shared_ptr<const AnimationClip>> flights;
    std::vector<Handle<SpriteRenderer>> cooledBreads;
    Handle<Animator> breadTray;  // its one state, the breads' cheer at the win

    void OnStart() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    const OperationTable& Operations() const override;

    void Init();
    void Next();
    void Prev();
    void ServeBread();
    void ChangeRound();
    void SetBaked(const Sprite& baked);
    void CheerBreads();

    bool isDragging() const { return _drag.active(); }
    bool isOnOven() const { return _oven.over(); }

private:
    void ShowShape();
    void SetPanel(bool shown);

    FollowDrag _drag;
    DropByTrigger _oven{millnames::kOvenTag};
    Handle<SpriteRenderer> _sr;
    Handle<Animator> _anim;
    Vec2 _initPos;
    int _initOrder = 0;
    size_t _served = 0;
};

}  // namespace farm
