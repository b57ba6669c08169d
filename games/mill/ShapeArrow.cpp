/*
 * Shrinks the arrow while it is held and calls the binding only if the release point still
 * overlaps the arrow's own collider.
 */
#include "ShapeArrow.h"

#include "Collider.h"
#include "Engine.h"
#include "MillNames.h"
#include "PhysicsWorld.h"
#include "Pointer.h"
#include "Sfx.h"

namespace farm {

void ShapeArrow::OnPointerDown() {
    _held = true;
    _restingScale = object().localScale;
    object().localScale = _restingScale * 0.88f;
    if (!click.empty()) PlaySfx(click);
}

void ShapeArrow::OnPointerUp() {
    if (!_held) return;
    _held = false;
    object().localScale = _restingScale;
    const Collider* mine = GetComponent<Collider>();
    bool over = false;
    // Looks through all the colliders at the point, so the arrow counts even when another overlaps
    // it.
    for (Collider* c : engine().physics().OverlapPoint(PointerWorldOf(CurrentFinger())))
        over = over || c == mine;
    if (!over) return;
    engine().Record("ui", millnames::kPanelClickRecord + object().name);
    Invoke(onClick);
}

}  // namespace farm
