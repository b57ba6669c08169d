/*
 * Turns SDL events into pushes on the Input, with mouse and touch positions converted to drawable
 * pixels on the way. Handle sorts them by type, and the mouse and finger paths remember what is
 * held, so a move or release without its press is dropped. Losing the window's focus clears that
 * memory and releases everything together.
 */
#include "SdlInputBridge.h"

#include <algorithm>

namespace farm {

namespace {

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_F11:
            return Key::Fullscreen;
        case SDLK_SPACE:
            return Key::Space;
        default:
            return Key::Other;
    }
}

}  // namespace

void SdlInputBridge::PrepareHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SdlInputBridge::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            HandleMouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_WINDOWEVENT:
            // Whatever was held when the window lost focus will never see its release.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            break;
        default:
            break;
    }
}

void SdlInputBridge::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // Motion counts only during a drag: with the left button up, the move is dropped.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseHeld) return;
        _input.PushPointerMove(Input::kMouse, _window.WindowToDrawable(event.motion.x, event.motion.y));
        return;
    }
    const SDL_MouseButtonEvent& b = event.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
    const Vec2 at = _window.WindowToDrawable(b.x, b.y);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Only a change of state passes. After ReleaseAll the button counts as up, so the real release
    // that may still arrive stops here.
    if (down == _mouseHeld) return;
    _mouseHeld = down;
    if (down)
        _input.PushPointerDown(Input::kMouse, at);
    else
        _input.PushPointerUp(Input::kMouse, at);
}

void SdlInputBridge::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    const Vec2 at = _window.NormalizedToDrawable(f.x, f.y);
    if (event.type == SDL_FINGERDOWN) {
        if (_fingers.count(f.fingerId)) return;
        _input.PushPointerDown(FingerId(f.fingerId), at);
        return;
    }
    auto it = _fingers.find(f.fingerId);
    if (it == _fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        _input.PushPointerMove(it->second, at);
    } else {
        // The id is read through the iterator, so the push comes before the erase, which also
        // frees the id for the next touch.
        _input.PushPointerUp(it->second, at);
        _fingers.erase(it);
    }
}

void SdlInputBridge::HandleKey(const SDL_KeyboardEvent& key) {
    // A held key sends further key-downs marked as repeats; only the first is pushed.
    if (key.repeat) return;
    if (key.type == SDL_KEYDOWN)
        _input.PushKeyDown(KeyOf(key.keysym.sym));
    else
        _input.PushKeyUp(KeyOf(key.keysym.sym));
}

void SdlInputBridge::ReleaseAll() {
    _mouseHeld = false;
    _fingers.clear();
    _input.PushReleaseAll();
}

// Stores the id it picks, so call it only for a finger not yet in the map. With ids 1 and 3 held,
// the next finger gets 2.
int SdlInputBridge::FingerId(SDL_FingerID finger) {
    int id = 1;
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    _fingers[finger] = id;
    return id;
}

}  // namespace farm
