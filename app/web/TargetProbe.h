// TargetProbe: what a tap would press, all over the screen. The browser test reads it to find
// the buttons and bunnies, then taps there with a real touch, as a child would.
#pragma once

#include <string>

namespace farm {

class Engine;

// Tries a tap every `step` CSS pixels and lists each object that one would press, as JSON:
// [{"path": "Canvas/Start", "x": 120, "y": 80}, ...], in CSS pixels, at the tried point
// nearest the middle of the object's pressable area.
std::string ScanTargets(const Engine& engine, double step, double pixelRatio);

}  // namespace farm
