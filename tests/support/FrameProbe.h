// Test support: a component that runs a callback in every frame of its scene, to act and look
// from inside the loop (the desktop window's tests, where nothing else steps the engine).
#pragma once

#include <functional>

#include "Component.h"
#include "Engine.h"

namespace farm::testing {

class FrameProbe : public ComponentOf<FrameProbe> {
public:
    std::function<void(Engine&)> onFrame;
    void Update() override {
        if (onFrame) onFrame(engine());
    }
};

}  // namespace farm::testing
