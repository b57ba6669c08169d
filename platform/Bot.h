// Bot and Finger: scripted players. A bot looks at its scene as a child would (where the
// bunny is, which tuber is ordered) and acts only through a Finger, which pushes the same
// pointer events a real touch or mouse does. The headless runner's --autoplay and --tour
// let each scene's bot play.
#pragma once

#include <memory>
#include <string>

#include "Input.h"
#include "Vec2.h"

namespace farm {

class Engine;

class Finger {
public:
    // The bots touch as a tablet numbers a second finger: the first touch id, the lowest of
    // all, is left to a palm that may already rest on the screen (the tour's --resting-finger),
    // as a child's palm that came down first holds it.
    static constexpr int kBotTouch = 2, kFirstTouch = 1;

    explicit Finger(int fingerId = Input::kMouse) : _id(fingerId) {}

    void Down(Engine& engine, Vec2 world);
    void MoveTo(Engine& engine, Vec2 world);
    void Up(Engine& engine);
    // Down on a screen point rather than a world one (UI buttons sit in screen space).
    void DownOnScreen(Engine& engine, Vec2 screen);
    void MoveOnScreen(Engine& engine, Vec2 screen);
    bool isDown() const { return _down; }
    Vec2 screenPosition() const { return _screen; }

private:
    int _id;
    bool _down = false;
    Vec2 _screen;
};

class Bot {
public:
    virtual ~Bot() = default;
    // Called once before every frame; acts only through fingers.
    virtual void Act(Engine& engine) = 0;
    // Why the bot cannot go on ("" while all is well); the tour reports it.
    virtual std::string Trouble() const { return {}; }
};

using BotFactory = std::unique_ptr<Bot> (*)();

}  // namespace farm
