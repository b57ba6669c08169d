/*
 * Turns scripted touches into pointer events; world points are converted to screen points at the
 * call and then take the same path.
 */
#include "Bot.h"

#include "Engine.h"

namespace farm {

void Finger::Down(Engine& engine, Vec2 world) {
    DownOnScreen(engine, engine.WorldToScreen(world));
}

void Finger::MoveTo(Engine& engine, Vec2 world) {
    MoveOnScreen(engine, engine.WorldToScreen(world));
}

void Finger::DownOnScreen(Engine& engine, Vec2 screen) {
    // A repeated Down first releases at the old point, so presses never overlap.
    if (_down) Up(engine);
    _screen = screen;
    _down = true;
    engine.input().PushPointerDown(_id, screen);
}

void Finger::MoveOnScreen(Engine& engine, Vec2 screen) {
    // While up, the finger only remembers the point.
    _screen = screen;
    if (_down) engine.input().PushPointerMove(_id, screen);
}

void Finger::Up(Engine& engine) {
    if (!_down) return;
    _down = false;
    engine.input().PushPointerUp(_id, _screen);
}

}  // namespace farm
