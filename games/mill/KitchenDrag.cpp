/*
 * Moves things dragged in the kitchen: following the finger within limits, placing them directly,
 * or walking them home by a fixed step per frame.
 */
#include "KitchenDrag.h"

#include <algorithm>

#include "VectorMath.h"

namespace farm {

void FollowClamped(const FollowDrag& drag, Object& thing) {
    if (!drag.active()) return;
    drag.Follow(thing);
    const Vec3 p = thing.position();
    thing.SetPosition({std::clamp(p.x, -kKitchenReachX, kKitchenReachX),
                       std::clamp(p.y, -kKitchenReachY, kKitchenReachY), 0});
}

void PlaceAt(Object& thing, Vec2 at) {
    thing.SetPosition({at.x, at.y, 0});
}

Routine GoBackTo(Handle<Object> thing, Vec2 home) {
    const Vec3 target{home.x, home.y, 0};
    // The handle is asked anew each frame, so the walk simply ends if the thing disappears
    // meanwhile.
    while (Object* o = thing.get()) {
        if (SamePosition(Vec3{o->position().x, o->position().y, 0}, target)) co_return;
        const Vec3 from{o->position().x, o->position().y, 0};
        o->SetPosition(MoveTowards(from, target, kKitchenBackStep));
        co_await NextFrame{};
    }
}

}  // namespace farm
