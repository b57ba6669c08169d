// The pointer in world units, and the drag styles the games use.
//
// What it is for: children drag things about (a fruit onto the cart), pull them (a tuber out
// of the ground) and drop them on targets; each of those used to be worked out again in each
// game. The pieces are plain values a component keeps as fields and drives from its pointer
// hooks, so they are copied with the component like any other field.
//
//   PointerWorld()   where the primary pointer is, in world units (x, y); PointerWorldOf(f)
//                    where finger f is. Drags and pulls keep to the finger that began them.
//   FollowDrag       "the thing stays under the finger where it was taken": remembers the
//                    press offset and the home position; Follow() each frame, ReturnHome()
//                    when the drop fails.
//   PullGesture      "pull it this far, this way": Pulled() turns true once the pointer has
//                    gone more than `threshold` from the press, upwards (PullDirection::Up,
//                    counted along y only) or in any direction (PullDirection::Any).
//   DropByTrigger    "over the target" by the physics: feed it the trigger hooks; it knows
//                    whether the dragged thing is over a collider of the given tag and where
//                    that target's drop point (its first child, or itself) is.
//   DropByDistance() "over the target" by distance: within `reach` of the target's point.
//
// How a game uses it (the washing stage's fruit):
//     void OnPointerDown() override { _drag.Begin(object()); }
//     void Update() override { if (_drag.active()) _drag.Follow(object()); }
//     void OnTriggerEnter(Collider& c) override { _drop.Enter(c); }
//     void OnTriggerExit(Collider& c) override { _drop.Exit(c); }
//     void OnPointerUp() override {
//         _drag.End();
//         if (_drop.over()) object().SetPosition(Vec3(_drop.point())); else _drag.ReturnHome(object());
//     }
#pragma once

#include <string>

#include "Vec2.h"

namespace farm {

class Collider;
class Object;

Vec2 PointerWorld();
// Where one finger is (or lifted), in world units; the primary pointer when that finger is not
// down. A drag follows the finger that took it, whatever other fingers do.
Vec2 PointerWorldOf(int finger);
// The finger being routed or leading now (-1: none): what a press hook takes to follow.
int CurrentFinger();

class FollowDrag {
public:
    // Takes the thing where it is: its home, and the offset from it to the pointer.
    void Begin(const Object& thing);
    // Puts the thing under the pointer, keeping the offset; only while active.
    void Follow(Object& thing) const;
    void End() { _active = false; }
    void ReturnHome(Object& thing) const;

    bool active() const { return _active; }
    Vec2 home() const { return _home; }
    Vec2 offset() const { return _offset; }

private:
    Vec2 _home, _offset;
    int _finger = -1;
    bool _active = false;
};

enum class PullDirection { Up, Any };

class PullGesture {
public:
    PullGesture(float threshold = 1, PullDirection direction = PullDirection::Any)
        : _threshold(threshold), _direction(direction) {}

    void Begin() { Begin(PointerWorld()); }
    void Begin(Vec2 pressAt);
    void Cancel() { _active = false; }
    // Past the threshold (strictly), reading the finger that began the pull; false while no
    // pull is under way.
    bool Pulled() const { return Pulled(PointerWorldOf(_finger)); }
    bool Pulled(Vec2 pointer) const;

    bool active() const { return _active; }
    Vec2 pressedAt() const { return _from; }

private:
    float _threshold;
    PullDirection _direction;
    Vec2 _from;
    int _finger = -1;
    bool _active = false;
};

class DropByTrigger {
public:
    explicit DropByTrigger(std::string tag = {}) : _tag(std::move(tag)) {}

    void Enter(const Collider& other);
    void Exit(const Collider& other);
    bool over() const { return _over; }
    // The target's drop point: its first child's position, or its own.
    Vec2 point() const { return _point; }

private:
    std::string _tag;
    Vec2 _point;
    bool _over = false;
};

bool DropByDistance(Vec2 at, Vec2 target, float reach);

}  // namespace farm
