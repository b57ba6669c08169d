/*
 * Only the target's x is followed, so lane changes do not shift the view vertically.
 */
#include "HayCartCamera.h"

namespace farm {

void HayCartCamera::Update() {
    const Object* followed = target.get();
    if (!followed) return;
    Vec3 at = object().localPosition;
    at.x = followed->position().x + ahead;
    object().localPosition = at;
}

}  // namespace farm
