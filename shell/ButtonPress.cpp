#include "ButtonPress.h"

#include "UiCanvas.h"

namespace farm {

bool ButtonPress::Begin(Engine& engine, const Object& button) {
    const std::optional<Vec2> point = UiCanvas::ScreenPointOf(button);
    if (!point) return false;
    finger_.DownOnScreen(engine, *point);
    return true;
}

bool ButtonPress::Finish(Engine& engine) {
    if (!finger_.isDown()) return false;
    finger_.Up(engine);
    return true;
}

}  // namespace farm
