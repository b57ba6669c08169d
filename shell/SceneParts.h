// Small builders the shell's scenes share: the camera, a picture in the world, and a UI button
// that sits in a slot of its own (the slot carries the idle animation, so that the button's
// own give under the finger is not overwritten).
#pragma once

#include <memory>
#include <string>

#include "AnimationClip.h"
#include "Operation.h"
#include "Scene.h"
#include "Vec2.h"

namespace farm {

Object& BuildMainCamera(Scene& scene);
Object& BuildPicture(Scene& scene, const std::string& name, const std::string& sprite, Vec2 position,
                     int order, Object* parent = nullptr);

struct ButtonSpec {
    std::string name;
    std::string sprite;
    Vec2 size;
    Vec2 position;  // canvas units
    Binding onClick;
    std::shared_ptr<const AnimationClip> idle;  // the slot's looping animation; none keeps it still
};
// Returns the button object; its parent is the slot.
Object& BuildButton(Scene& scene, Object& canvas, const ButtonSpec& spec);

// A gentle looping swell of scale, for things a child may press; give neighbours slightly
// different periods so that they do not swell in step.
std::shared_ptr<AnimationClip> BreathingClip(float seconds, float amount);

}  // namespace farm
