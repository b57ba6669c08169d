// Test support: an engine over a small build list of scenes made in the test itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Camera.h"
#include "Engine.h"

namespace farm::testing {

// A scene list from (name, builder) pairs; every scene gets a main camera first.
inline SceneList ScenesOf(std::vector<std::pair<std::string, std::function<void(Scene&)>>> scenes) {
    SceneList list;
    for (auto& [name, build] : scenes)
        list.Add(name, [build](Scene& s) {
            Object& cam = s.CreateObject("Main Camera");
            cam.tag = "MainCamera";
            cam.AddComponent<Camera>();
            build(s);
        });
    return list;
}

// Runs whole frames at a fixed rate for (about) the given simulated time.
inline void RunFor(Engine& engine, double seconds, int fps = 60) {
    const long frames = static_cast<long>(seconds * fps + 0.5);
    for (long i = 0; i < frames; ++i) engine.Frame(1.0 / fps);
}

}  // namespace farm::testing
