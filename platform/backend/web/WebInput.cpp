/*
 * Registers static callbacks with the browser, each getting the WebInput back through its `self`
 * pointer. A callback first calls Heard, then scales the position or maps the key and pushes the
 * result into Input. What it returns decides whether the browser still handles the event itself.
 * Mouse events also pass through _mouseDown, which pairs every release with a press on the canvas.
 */
#include "WebInput.h"

#include <emscripten/html5.h>

#include <cstring>
#include <utility>

#include "Input.h"

namespace farm {

namespace {
const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

// Goes by the character or name the key produces, not by its place on the keyboard. All keys
// without a meaning here share Key::Other.
Key KeyOf(const EmscriptenKeyboardEvent& e) {
    if (std::strcmp(e.key, "Escape") == 0) return Key::Back;
    if (std::strcmp(e.key, " ") == 0) return Key::Space;
    return Key::Other;
}
}  // namespace

WebInput::WebInput(Input& input, const char* canvasSelector, std::function<void()> beforeEvent)
    : _input(input), _canvas(canvasSelector), _beforeEvent(std::move(beforeEvent)) {
    emscripten_set_touchstart_callback(_canvas, this, false, OnTouch);
    emscripten_set_touchmove_callback(_canvas, this, false, OnTouch);
    emscripten_set_touchend_callback(_canvas, this, false, OnTouch);
    emscripten_set_touchcancel_callback(_canvas, this, false, OnTouch);
    emscripten_set_mousedown_callback(_canvas, this, false, OnMouse);
    // Moves and releases are heard on the window because a drag may end outside the canvas; heard
    // on the canvas alone, such a release would be missed and _mouseDown would stay set.
    emscripten_set_mousemove_callback(kWindow, this, false, OnMouse);
    emscripten_set_mouseup_callback(kWindow, this, false, OnMouse);
    emscripten_set_keydown_callback(kWindow, this, false, OnKey);
    emscripten_set_keyup_callback(kWindow, this, false, OnKey);
}

WebInput::~WebInput() {
    // The callbacks hold `this`, so each one registered in the constructor is taken off here; one
    // left behind would be called with a dead object.
    emscripten_set_touchstart_callback(_canvas, nullptr, false, nullptr);
    emscripten_set_touchmove_callback(_canvas, nullptr, false, nullptr);
    emscripten_set_touchend_callback(_canvas, nullptr, false, nullptr);
    emscripten_set_touchcancel_callback(_canvas, nullptr, false, nullptr);
    emscripten_set_mousedown_callback(_canvas, nullptr, false, nullptr);
    emscripten_set_mousemove_callback(kWindow, nullptr, false, nullptr);
    emscripten_set_mouseup_callback(kWindow, nullptr, false, nullptr);
    emscripten_set_keydown_callback(kWindow, nullptr, false, nullptr);
    emscripten_set_keyup_callback(kWindow, nullptr, false, nullptr);
}

// Returning true cancels the browser's own handling: no scrolling, no zoom, and no mouse
// events made up from the same touch (which would press everything twice).
int WebInput::OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto& me = *static_cast<WebInput*>(self);
    me.Heard();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that did not cause this event. With two fingers down and one
        // moving, just the moving one is pushed.
        if (!t.isChanged) continue;
        const int finger = static_cast<int>(t.identifier) + 1;
        // The canvas fills the page from its top-left corner, so client and canvas coordinates agree.
        const Vec2 at{static_cast<float>(t.clientX * me._pixelRatio),
                      static_cast<float>(t.clientY * me._pixelRatio)};
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                me._input.PushPointerDown(finger, at);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                me._input.PushPointerMove(finger, at);
                break;
            // Ended and cancelled touches both land here, so a touch the browser takes away still
            // lets go of what it pressed.
            default:
                me._input.PushPointerUp(finger, at);
                break;
        }
    }
    return true;
}

int WebInput::OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto& me = *static_cast<WebInput*>(self);
    // Other buttons are left to the browser. A move is let through, as its button field names no
    // press.
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return false;
    // Mere hovering does not count as an event, so it does not wake a page at rest.
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE || me._mouseDown) me.Heard();
    const Vec2 at{static_cast<float>(e->clientX * me._pixelRatio),
                  static_cast<float>(e->clientY * me._pixelRatio)};
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            me._mouseDown = true;
            me._input.PushPointerDown(Input::kMouse, at);
            return true;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            if (me._mouseDown) me._input.PushPointerMove(Input::kMouse, at);
            return false;
        default:
            // A press that began outside the canvas was never pushed, so its release is not pushed
            // either.
            if (!me._mouseDown) return false;
            me._mouseDown = false;
            me._input.PushPointerUp(Input::kMouse, at);
            return false;
    }
}

// Only Escape is kept from the browser; every other key (reload, zoom, devtools) still works.
int WebInput::OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto& me = *static_cast<WebInput*>(self);
    const Key key = KeyOf(*e);
    me.Heard();
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
        // A held key sends keydown again and again; Input gets the first one alone, though Heard
        // has run for each.
        if (!e->repeat) me._input.PushKeyDown(key);
    } else {
        me._input.PushKeyUp(key);
    }
    return key == Key::Back;
}

}  // namespace farm
