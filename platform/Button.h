// Button: a UI image that calls a named operation when pressed and released over it.
// It gives way a little under the finger, so a child sees the press at once, and `onPress` is
// called at that moment too: the shell plays the press sound there (this layer knows no sound
// effects nor the app manager that plays them).
#pragma once

#include <functional>

#include "Component.h"
#include "Vec3.h"

namespace farm {

class Button : public ComponentOf<Button> {
public:
    Binding onClick;
    std::function<void()> onPress;  // at the finger's touch, before any release
    bool interactable = true;

    Button() = default;
    explicit Button(Binding click) : onClick(std::move(click)) {}

    void OnPointerDown() override;
    void OnPointerUp() override;
    void CollectBindings(std::vector<Binding>& out) const override { out.push_back(onClick); }

private:
    Vec3 _restingScale;
    bool _held = false;
};

}  // namespace farm
