/*
 * Turns queued pointer and key events into the state one frame reads. The Push calls only append;
 * BeginFrame replays the queue through Apply, then builds the touch list from the fingers. Apply
 * may refuse an event, which stops the replay and leaves it and all later ones queued, so their
 * order survives into the next frame. The lead finger comes from the down order and the presses
 * noted by NotePress, both trimmed by Release.
 */
#include "Input.h"

namespace farm {

void Input::PushPointerDown(int fingerId, Vec2 screen) {
    _queue.push_back({EventType::Down, fingerId, screen, Key::Other});
}
void Input::PushPointerMove(int fingerId, Vec2 screen) {
    _queue.push_back({EventType::Move, fingerId, screen, Key::Other});
}
void Input::PushPointerUp(int fingerId, Vec2 screen) {
    _queue.push_back({EventType::Up, fingerId, screen, Key::Other});
}
void Input::PushKeyDown(Key key) {
    _queue.push_back({EventType::KeyDown, 0, {}, key});
}
void Input::PushKeyUp(Key key) {
    _queue.push_back({EventType::KeyUp, 0, {}, key});
}
void Input::PushReleaseAll() {
    _queue.push_back({EventType::ReleaseAll, 0, {}, Key::Other});
}

void Input::BeginFrame() {
    // Fingers that ended last frame are gone now; the others start the frame unmoved.
    std::erase_if(_fingers, [](const auto& f) { return f.second.ended; });
    for (auto& [id, f] : _fingers) f.began = f.moved = false;
    _downThisFrame.clear();
    _edges.clear();
    // Presses last one frame, while _keysHeld carries over until a KeyUp or ReleaseAll removes the
    // key.
    _keysPressed.clear();

    while (!_queue.empty() && Apply(_queue.front())) _queue.pop_front();

    _touches.clear();
    for (const auto& [id, f] : _fingers) {
        // Began wins over moved, so a finger that lands and slides in one frame reports Began at
        // its latest position.
        const TouchPhase phase = f.began   ? TouchPhase::Began
                                 : f.ended ? TouchPhase::Ended
                                 : f.moved ? TouchPhase::Moved
                                           : TouchPhase::Stationary;
        _touches.push_back({id, phase, f.position});
    }
}

// Applies one queued event; returns false to leave it (and all after it) for the next frame.
bool Input::Apply(const Event& e) {
    switch (e.type) {
        case EventType::Down: {
            if (_fingers.count(e.finger) && !_fingers[e.finger].ended) return true;  // already down
            if (_fingers.count(e.finger)) return false;  // up and down again in one frame: next frame
            _fingers[e.finger] = Finger{e.position, false, true, false};
            _downThisFrame.insert(e.finger);
            _downOrder.push_back(e.finger);
            _lastPosition = e.position;
            _edges.push_back({true, e.position, e.finger});
            return true;
        }
        case EventType::Move: {
            auto it = _fingers.find(e.finger);
            if (it == _fingers.end() || it->second.ended) return true;
            // Once set, moved stays for the frame: going from (1, 1) to (2, 2) and back still
            // counts.
            it->second.moved = it->second.moved || !(it->second.position == e.position);
            it->second.position = e.position;
            if (e.finger == LeadFinger()) _lastPosition = e.position;
            return true;
        }
        case EventType::Up: {
            auto it = _fingers.find(e.finger);
            if (it == _fingers.end() || it->second.ended) return true;
            if (_downThisFrame.count(e.finger)) return false;  // seen down this frame, up the next
            Release(e.finger, e.position);
            return true;
        }
        case EventType::KeyDown:
            // A repeated KeyDown for a held key is no new press.
            if (!_keysHeld.count(e.key)) _keysPressed.insert(e.key);
            _keysHeld.insert(e.key);
            return true;
        case EventType::KeyUp:
            _keysHeld.erase(e.key);
            return true;
        case EventType::ReleaseAll:
            for (auto& [id, f] : _fingers)
                if (!f.ended) {
                    // May stop partway: fingers already released are marked ended, and the retry
                    // next frame releases the rest and then clears the keys.
                    if (_downThisFrame.count(id)) return false;
                    Release(id, f.position);
                }
            _keysHeld.clear();
            return true;
    }
    return true;
}

void Input::Release(int finger, Vec2 position) {
    Finger& f = _fingers[finger];
    f.position = position;
    f.ended = true;
    // Asked before the erase below, since LeadFinger finds a finger only while it is in
    // _downOrder.
    if (finger == LeadFinger()) _lastPosition = position;
    std::erase(_downOrder, finger);
    _pressing.erase(finger);
    _edges.push_back({false, position, finger});
}

void Input::NotePress(int finger, bool pressedSomething) {
    if (pressedSomething && _fingers.count(finger) && !_fingers[finger].ended) _pressing.insert(finger);
}

int Input::LeadFinger() const {
    // With finger 1 pressing and a later finger 2 not, this gives 1; with neither pressing it
    // gives 2.
    for (auto it = _downOrder.rbegin(); it != _downOrder.rend(); ++it)
        if (_pressing.count(*it)) return *it;
    return _downOrder.empty() ? -1 : _downOrder.back();
}

bool Input::PrimaryHeld() const {
    // A routed finger decides alone, so once it has ended this is false even if others are held.
    if (_routed >= 0) {
        auto it = _fingers.find(_routed);
        return it != _fingers.end() && !it->second.ended;
    }
    return LeadFinger() >= 0;
}

Vec2 Input::PrimaryPosition() const {
    Vec2 at;
    if (_routed >= 0 && FingerPosition(_routed, at)) return at;
    if (const int lead = LeadFinger(); lead >= 0 && FingerPosition(lead, at)) return at;
    return _lastPosition;
}

bool Input::FingerPosition(int finger, Vec2& position) const {
    auto it = _fingers.find(finger);
    if (it == _fingers.end()) return false;
    position = it->second.position;
    return true;
}

bool Input::AnyHeld() const {
    // _fingers still holds those that ended this frame, so a release frame counts too.
    return !_keysHeld.empty() || !_keysPressed.empty() || !_fingers.empty();
}

}  // namespace farm
