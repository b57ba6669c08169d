// Input: this frame's pointer, touch and key state.
//
// Backends (SDL, the browser) and bots push events at any time; BeginFrame turns the queue
// into the state the frame reads. Finger 0 is the mouse, which also counts as a touch, so
// desktop and phone look alike to the games. The primary pointer (the first finger down while
// none is held) is the one that presses, drags and releases colliders and buttons.
//
// A finger that goes down and up within one frame is seen down in that frame and up in the
// next, so no tap is ever lost to a long frame.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "Vec2.h"

namespace farm {

enum class Key { Back, Fullscreen, Space, Other };
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // screen pixels, y down
};

struct PointerEdge {
    bool down = false;  // a press (true) or a release (false) of the primary pointer
    Vec2 position;
};

class Input {
public:
    static constexpr int kMouse = 0;

    void PushPointerDown(int fingerId, Vec2 screen);
    void PushPointerMove(int fingerId, Vec2 screen);
    void PushPointerUp(int fingerId, Vec2 screen);
    void PushKeyDown(Key key);
    void PushKeyUp(Key key);
    // The window lost focus or the page was hidden: let go of everything.
    void PushReleaseAll();

    void BeginFrame();

    const std::vector<Touch>& Touches() const { return touches_; }
    const std::vector<PointerEdge>& PrimaryEdges() const { return edges_; }
    bool PrimaryHeld() const { return primary_ >= 0; }
    Vec2 PrimaryPosition() const { return primaryPosition_; }
    bool KeyPressed(Key key) const { return keysPressed_.count(key) > 0; }
    bool KeyHeld(Key key) const { return keysHeld_.count(key) > 0; }
    bool BackPressed() const { return KeyPressed(Key::Back); }
    // Any key, button or touch held in this frame (a tap that began this frame counts).
    bool AnyHeld() const;

private:
    enum class EventType { Down, Move, Up, KeyDown, KeyUp, ReleaseAll };
    struct Event {
        EventType type;
        int finger = 0;
        Vec2 position;
        Key key = Key::Other;
    };
    struct Finger {
        Vec2 position;
        bool moved = false, began = false, ended = false;
    };
    bool Apply(const Event& e);
    void Release(int finger, Vec2 position);

    std::deque<Event> queue_;
    std::map<int, Finger> fingers_;
    std::set<int> downThisFrame_;
    std::vector<Touch> touches_;
    std::vector<PointerEdge> edges_;
    std::set<Key> keysHeld_, keysPressed_;
    int primary_ = -1;
    Vec2 primaryPosition_;
};

}  // namespace farm
