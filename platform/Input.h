// Input: this frame's pointer, touch and key state.
//
// Backends (SDL, the browser) and bots push events at any time; BeginFrame turns the queue
// into the state the frame reads. Finger 0 is the mouse, which also counts as a touch, so
// desktop and phone look alike to the games.
//
// Every finger presses, drags and releases what it went down on (the engine routes them), so a
// palm resting on the screen does not stop another finger's tap. The "primary" pointer that
// components read is the finger being routed while its events are dispatched; elsewhere in the
// frame it is the lead finger: the latest one down that pressed something and is still held,
// else the latest one down. A resting palm that pressed nothing never leads a finger that did.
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
    bool down = false;  // a press (true) or a release (false) of a finger
    Vec2 position;
    int finger = 0;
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
    // Events pushed that no frame has read yet.
    bool Pending() const { return !_queue.empty(); }

    const std::vector<Touch>& Touches() const { return _touches; }
    // Every finger's presses and releases this frame, in the order they happened.
    const std::vector<PointerEdge>& PointerEdges() const { return _edges; }
    // The primary pointer: the finger being routed, or else the lead finger (see above).
    bool PrimaryHeld() const;
    Vec2 PrimaryPosition() const;
    // Where a finger is now (or was when it lifted); false for a finger not seen this frame.
    bool FingerPosition(int finger, Vec2& position) const;

    // The engine's side of the routing: which finger is being routed (-1: none), and whether a
    // finger's press found something to press.
    void RouteFinger(int finger) { _routed = finger; }
    // The finger a component reads now: the one being routed, else the lead finger (-1: none).
    // A drag remembers it at the press, to keep following that finger whatever others do.
    int CurrentFinger() const { return _routed >= 0 ? _routed : LeadFinger(); }
    void NotePress(int finger, bool pressedSomething);
    // The scene was replaced: what the held fingers pressed is gone.
    void ForgetPresses() { _pressing.clear(); }
    bool KeyPressed(Key key) const { return _keysPressed.count(key) > 0; }
    bool KeyHeld(Key key) const { return _keysHeld.count(key) > 0; }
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

    int LeadFinger() const;

    std::deque<Event> _queue;
    std::map<int, Finger> _fingers;
    std::set<int> _downThisFrame;
    std::vector<Touch> _touches;
    std::vector<PointerEdge> _edges;
    std::set<Key> _keysHeld, _keysPressed;
    std::vector<int> _downOrder;  // held fingers, earliest down first
    std::set<int> _pressing;      // held fingers whose press found something
    int _routed = -1;
    Vec2 _lastPosition;  // of the last finger that moved, went down or lifted
};

}  // namespace farm
