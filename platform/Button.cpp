/*
 * Shrinks the object while held and restores its scale on release, then clicks only if the button
 * is still interactable and the pointer is still over it.
 */
#include "Button.h"

#include "Engine.h"
#include "UiCanvas.h"

namespace farm {

void Button::OnPointerDown() {
    if (!interactable) return;
    _held = true;
    _restingScale = object().localScale;
    object().localScale = _restingScale * 0.92f;
    if (onPress) onPress();
}

void Button::OnPointerUp() {
    // Skips releases whose press was refused.
    if (!_held) return;
    _held = false;
    object().localScale = _restingScale;
    Engine& e = engine();
    if (!interactable || UiCanvas::Raycast(e, e.input().PrimaryPosition()) != &object()) return;
    e.Record("ui", "click " + object().name);
    Invoke(onClick);
}

}  // namespace farm
