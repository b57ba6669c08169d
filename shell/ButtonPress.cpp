/*
 * A press spans two calls: Begin puts the finger down at the button's screen point, and a later
 * Finish lifts it.
 */
#include "ButtonPress.h"

#include "UiCanvas.h"

namespace farm {

bool ButtonPress::Begin(Engine& engine, const Object& button) {
    const std::optional<Vec2> point = UiCanvas::ScreenPointOf(button);
    if (!point) return false;
    _finger.DownOnScreen(engine, *point);
    return true;
}

bool ButtonPress::Finish(Engine& engine) {
    if (!_finger.isDown()) return false;
    _finger.Up(engine);
    return true;
}

}  // namespace farm
