// GlassHome: the empty glass's home. A press here picks the glass up and it follows the
// finger (held where it was taken); where it is let go, a point test against the glass places
// (the layers of `draggableMask`) decides: on a place it stands under that dispenser (phase 2),
// anywhere else it goes back home (phase 1). A glass taken from under a dispenser is handed
// back here to be carried on. A press on the empty home (the glass is elsewhere) does nothing.
#pragma once

#include <cstdint>

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "Pointer.h"
#include "Vec3.h"

namespace farm {

class Collider;

class GlassHome : public ComponentOf<GlassHome> {
public:
    static inline Handle<GlassHome> instance;

    Handle<Object> emptyGlass;  // the empty glass that follows the finger
    uint32_t draggableMask = ~0u;
    Vec3 resetPos;
    // The glass answers every touch: a sound, and its animator's "Held" while it is carried,
    // "Back" as it lands home; the dispenser it is set under plays "GlassIn".
    AudioClip pickUp, setDown, goHome;
    Handle<Animator> glassAnim;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    const OperationTable& Operations() const override;

    bool moving() const { return isMoving; }
    void TakeGlass();
    void LetGoGlass();
    Vec3 mousePos() const;

    bool isMoving = false;

private:
    void Drop();
    // The glass place under the finger: the ray from the camera through the pointer, which for
    // this straight-on camera meets the world in one point.
    Collider* CastFromPointer() const;

    FollowDrag _drag;  // the glass stays under the finger where it was taken
};

}  // namespace farm
