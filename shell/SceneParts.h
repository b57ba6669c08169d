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

class Button;
class Animator;
class Slider;

// The design view is 19.2 x 10.8 world units, all of it seen on every screen, and canvases
// use the same units, so UI art is as large as the same art in the world.
constexpr float kDesignHeight = 10.8f;
constexpr float kDesignWidth = 19.2f;

Object& BuildMainCamera(Scene& scene);
Object& BuildCanvas(Scene& scene, const std::string& name, int sortingOrder, Object* parent = nullptr);
Object& BuildPicture(Scene& scene, const std::string& name, const std::string& sprite, Vec2 position,
                     int order, Object* parent = nullptr);
// The same for names spelled out (see AnimationClip::Key).
Object& BuildPicture(Scene& scene, const char* name, const char* sprite, Vec2 position, int order,
                     Object* parent = nullptr);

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
// The app's buttons all answer a press with the same tick (and their squash); a Button added any
// other way would be silent.
inline constexpr const char* kButtonPressSound = "click";
Button& AddButton(Object& object, Binding onClick);

// The shared score bar (track, fill and, with `goal`, the star at its full end), `scale` times
// the art's size; it reads 0 at first.
Slider& BuildScoreBar(Scene& scene, Object& parent, const std::string& name, float scale, bool goal);

// An idle loop that a game can calm: at the end of a cycle, while the animator's bool "calm" is
// set, it goes into the state idle + "Still" (by default the object at its own size, or the
// `still` clip) and stays there, drawing nothing new, until "calm" is cleared (a stage holds
// its field still while a finger works). The loop is also an idle loop of the animator, so
// it rests with the rest of the scene when nobody touches the game (RestWatch).
constexpr const char* kCalmParameter = "calm";
void AddCalmingIdle(Animator& animator, const std::string& idle, std::shared_ptr<const AnimationClip> clip,
                    std::shared_ptr<const AnimationClip> still = nullptr);

// A gentle looping swell of scale, for things a child may press; give neighbours slightly
// different periods so that they do not swell in step.
std::shared_ptr<AnimationClip> BreathingClip(float seconds, float amount);

}  // namespace farm
