#include "Button.h"

#include "Engine.h"
#include "UiCanvas.h"

namespace farm {

void Button::OnPointerDown() {
    if (!interactable) return;
    held_ = true;
    restingScale_ = object().localScale;
    object().localScale = restingScale_ * 0.92f;
    if (onPress) onPress();
}

void Button::OnPointerUp() {
    if (!held_) return;
    held_ = false;
    object().localScale = restingScale_;
    Engine& e = engine();
    if (!interactable || UiCanvas::Raycast(e, e.input().PrimaryPosition()) != &object()) return;
    e.Record("ui", "click " + object().name);
    Invoke(onClick);
}

}  // namespace farm
