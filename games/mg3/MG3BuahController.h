// MG3BuahController: a fruit on the plant, on every fruit template. Held, it wobbles; dragged
// more than 2 units from where it was pressed, in any direction, it comes off and flies to the
// finger's point of that moment, where the manager judges it and it disappears. It also
// carries the idle hint marker that slides away from it, as a picking finger would.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "Vec2.h"

namespace farm {

class MG3BuahController : public ComponentOf<MG3BuahController> {
public:
    static constexpr float kPickDistance = 2;  // world units from the press, any direction
    static constexpr float kFlightSpeed = 10;  // world units per second

    Handle<Animator> _animator;
    Handle<Object> _hint;  // the marker template
    AudioClip pick;        // the fruit coming off its stalk
    bool isDragging = false;
    bool isHarvesting = false;
    bool isShowingHint = false;

    void OnStart() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnDestroy() override;
    const OperationTable& Operations() const override;

    void GiveHint(bool show);
    void Destroy();

    // The fruit's picture, empty once it is picked.
    Sprite Picture() const;
    Object* currHint() const { return _currHint.get(); }

private:
    static Vec2 GetMousePos();
    void Fly();
    void MoveHint();
    Routine DelayedResetPost();

    Vec2 _initPos;
    Vec2 _harvestPoint;
    Handle<Object> _currHint;
    bool _resetPending = false;
};

}  // namespace farm
