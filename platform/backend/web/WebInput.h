// WebInput: the browser's touches, mouse and keys, fed into the engine's Input.
//
// Every finger of a touch screen is its own touch (ids from 1 up, as 0 is the mouse), so a
// hand flat on a tablet is only several taps. The mouse's left button is finger 0. Escape
// is the back key. Positions are canvas pixels: CSS pixels times the device pixel ratio.
#pragma once

#include <functional>

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;

namespace farm {

class Input;

class WebInput {
public:
    // Listens on the canvas (touches, mouse presses) and the window (mouse moves and
    // releases outside the canvas, keys). The input must outlive this. `beforeEvent` hears of
    // every event before the input does (a page at rest wakes to it).
    WebInput(Input& input, const char* canvasSelector, std::function<void()> beforeEvent = {});
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    void SetPixelRatio(double ratio) { _pixelRatio = ratio; }

private:
    static int OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static int OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static int OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);

    void Heard() const {
        if (_beforeEvent) _beforeEvent();
    }

    Input& _input;
    const char* _canvas;
    std::function<void()> _beforeEvent;
    double _pixelRatio = 1;
    bool _mouseDown = false;
};

}  // namespace farm
