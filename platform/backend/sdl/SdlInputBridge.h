// SdlInputBridge: SDL's mouse, touch and key events into the engine's Input.
//
// The mouse is finger 0; each touch gets the lowest free id from 1 up for as long as it is
// down. SDL also reports touches as a mouse and the mouse as touches; both are asked off, and
// the synthetic mouse events that still arrive are ignored, so a tap is never counted twice.
#pragma once

#include <SDL.h>

#include <map>

#include "Input.h"
#include "SdlWindow.h"

namespace farm {

class SdlInputBridge {
public:
    SdlInputBridge(Input& input, const SdlWindow& window) : _input(input), _window(window) {}
    // Sets the hints that keep touches and mouse apart; call before SDL's video starts.
    static void PrepareHints();

    void Handle(const SDL_Event& event);

private:
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void ReleaseAll();
    int FingerId(SDL_FingerID finger);

    Input& _input;
    const SdlWindow& _window;
    bool _mouseHeld = false;
    std::map<SDL_FingerID, int> _fingers;
};

}  // namespace farm
