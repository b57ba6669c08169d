#include "Bot.h"

#include "Engine.h"

namespace farm {

void Finger::Down(Engine& engine, Vec2 world) { DownOnScreen(engine, engine.WorldToScreen(world)); }

void Finger::MoveTo(Engine& engine, Vec2 world) { MoveOnScreen(engine, engine.WorldToScreen(world)); }

void Finger::DownOnScreen(Engine& engine, Vec2 screen) {
    if (down_) Up(engine);
    screen_ = screen;
    down_ = true;
    engine.input().PushPointerDown(id_, screen);
}

void Finger::MoveOnScreen(Engine& engine, Vec2 screen) {
    screen_ = screen;
    if (down_) engine.input().PushPointerMove(id_, screen);
}

void Finger::Up(Engine& engine) {
    if (!down_) return;
    down_ = false;
    engine.input().PushPointerUp(id_, screen_);
}

}  // namespace farm
