#include "Input.h"

namespace farm {

void Input::PushPointerDown(int fingerId, Vec2 screen) {
    queue_.push_back({EventType::Down, fingerId, screen, Key::Other});
}
void Input::PushPointerMove(int fingerId, Vec2 screen) {
    queue_.push_back({EventType::Move, fingerId, screen, Key::Other});
}
void Input::PushPointerUp(int fingerId, Vec2 screen) {
    queue_.push_back({EventType::Up, fingerId, screen, Key::Other});
}
void Input::PushKeyDown(Key key) {
    queue_.push_back({EventType::KeyDown, 0, {}, key});
}
void Input::PushKeyUp(Key key) {
    queue_.push_back({EventType::KeyUp, 0, {}, key});
}
void Input::PushReleaseAll() {
    queue_.push_back({EventType::ReleaseAll, 0, {}, Key::Other});
}

void Input::BeginFrame() {
    // Fingers that ended last frame are gone now; the others start the frame unmoved.
    std::erase_if(fingers_, [](const auto& f) { return f.second.ended; });
    for (auto& [id, f] : fingers_) f.began = f.moved = false;
    downThisFrame_.clear();
    edges_.clear();
    keysPressed_.clear();

    while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();

    touches_.clear();
    for (const auto& [id, f] : fingers_) {
        const TouchPhase phase = f.began   ? TouchPhase::Began
                                 : f.ended ? TouchPhase::Ended
                                 : f.moved ? TouchPhase::Moved
                                           : TouchPhase::Stationary;
        touches_.push_back({id, phase, f.position});
    }
}

// Applies one queued event; returns false to leave it (and all after it) for the next frame.
bool Input::Apply(const Event& e) {
    switch (e.type) {
        case EventType::Down: {
            if (fingers_.count(e.finger) && !fingers_[e.finger].ended) return true;  // already down
            if (fingers_.count(e.finger)) return false;  // up and down again in one frame: next frame
            fingers_[e.finger] = Finger{e.position, false, true, false};
            downThisFrame_.insert(e.finger);
            downOrder_.push_back(e.finger);
            lastPosition_ = e.position;
            edges_.push_back({true, e.position, e.finger});
            return true;
        }
        case EventType::Move: {
            auto it = fingers_.find(e.finger);
            if (it == fingers_.end() || it->second.ended) return true;
            it->second.moved = it->second.moved || !(it->second.position == e.position);
            it->second.position = e.position;
            if (e.finger == LeadFinger()) lastPosition_ = e.position;
            return true;
        }
        case EventType::Up: {
            auto it = fingers_.find(e.finger);
            if (it == fingers_.end() || it->second.ended) return true;
            if (downThisFrame_.count(e.finger)) return false;  // seen down this frame, up the next
            Release(e.finger, e.position);
            return true;
        }
        case EventType::KeyDown:
            if (!keysHeld_.count(e.key)) keysPressed_.insert(e.key);
            keysHeld_.insert(e.key);
            return true;
        case EventType::KeyUp:
            keysHeld_.erase(e.key);
            return true;
        case EventType::ReleaseAll:
            for (auto& [id, f] : fingers_)
                if (!f.ended) {
                    if (downThisFrame_.count(id)) return false;
                    Release(id, f.position);
                }
            keysHeld_.clear();
            return true;
    }
    return true;
}

void Input::Release(int finger, Vec2 position) {
    Finger& f = fingers_[finger];
    f.position = position;
    f.ended = true;
    if (finger == LeadFinger()) lastPosition_ = position;
    std::erase(downOrder_, finger);
    pressing_.erase(finger);
    edges_.push_back({false, position, finger});
}

void Input::NotePress(int finger, bool pressedSomething) {
    if (pressedSomething && fingers_.count(finger) && !fingers_[finger].ended) pressing_.insert(finger);
}

int Input::LeadFinger() const {
    for (auto it = downOrder_.rbegin(); it != downOrder_.rend(); ++it)
        if (pressing_.count(*it)) return *it;
    return downOrder_.empty() ? -1 : downOrder_.back();
}

bool Input::PrimaryHeld() const {
    if (routed_ >= 0) {
        auto it = fingers_.find(routed_);
        return it != fingers_.end() && !it->second.ended;
    }
    return LeadFinger() >= 0;
}

Vec2 Input::PrimaryPosition() const {
    Vec2 at;
    if (routed_ >= 0 && FingerPosition(routed_, at)) return at;
    if (const int lead = LeadFinger(); lead >= 0 && FingerPosition(lead, at)) return at;
    return lastPosition_;
}

bool Input::FingerPosition(int finger, Vec2& position) const {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return false;
    position = it->second.position;
    return true;
}

bool Input::AnyHeld() const {
    return !keysHeld_.empty() || !keysPressed_.empty() || !fingers_.empty();
}

}  // namespace farm
