/*
 * Converts finger positions to world units and feeds them to the drag, pull and drop helpers. A
 * drag or pull notes the current finger when it begins, so Begin belongs in the press hook; later
 * reads use that finger, or the primary pointer once it is not down.
 */
#include "Pointer.h"

#include "Collider.h"
#include "Engine.h"
#include "Object.h"

namespace farm {

Vec2 PointerWorld() {
    Engine& e = engine();
    return e.ScreenToWorld(e.input().PrimaryPosition());
}

Vec2 PointerWorldOf(int finger) {
    Engine& e = engine();
    Vec2 screen;
    if (finger >= 0 && e.input().FingerPosition(finger, screen)) return e.ScreenToWorld(screen);
    return PointerWorld();
}

int CurrentFinger() {
    return engine().input().CurrentFinger();
}

void FollowDrag::Begin(const Object& thing) {
    _finger = CurrentFinger();
    _home = thing.position().xy();
    // Pressed at (2.3, 1) on a thing at (2, 1), the offset is (0.3, 0); a pointer at (5, 1) then
    // puts the thing at (4.7, 1), without a jump.
    _offset = PointerWorldOf(_finger) - _home;
    _active = true;
}

void FollowDrag::Follow(Object& thing) const {
    if (_active) thing.SetPosition(Vec3(PointerWorldOf(_finger) - _offset));
}

void FollowDrag::ReturnHome(Object& thing) const {
    thing.SetPosition(Vec3(_home));
}

void PullGesture::Begin(Vec2 pressAt) {
    _finger = CurrentFinger();
    _from = pressAt;
    _active = true;
}

bool PullGesture::Pulled(Vec2 pointer) const {
    if (!_active) return false;
    // Sideways movement counts for nothing here, and a downward pull gives a negative distance.
    if (_direction == PullDirection::Up) return pointer.y - _from.y > _threshold;
    return (pointer - _from).Length() > _threshold;
}

void DropByTrigger::Enter(const Collider& other) {
    if (other.tag() != _tag) return;
    const Object* dropPoint = other.object().GetChild(0);
    _point = (dropPoint ? dropPoint : &other.object())->position().xy();
    _over = true;
}

void DropByTrigger::Exit(const Collider& other) {
    if (other.tag() == _tag) _over = false;
}

bool DropByDistance(Vec2 at, Vec2 target, float reach) {
    return (at - target).Length() <= reach;
}

}  // namespace farm
