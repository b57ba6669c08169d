/*
 * Assembles the objects that scenes are made of: each Build function creates an object, adds its
 * components and returns a reference, so that the caller can go on adjusting it. BuildButton draws
 * on the other helpers: its slot gets the idle states from AddCalmingIdle, and the child inside
 * gets its picture and then its click and sound from AddButton.
 */
#include "SceneParts.h"

#include "Animator.h"
#include "Button.h"
#include "Camera.h"
#include "CameraHandler.h"
#include "Sfx.h"
#include "Slider.h"
#include "SpriteRenderer.h"
#include "UiCanvas.h"
#include "UiImage.h"

namespace farm {

Object& BuildMainCamera(Scene& scene) {
    Object& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.localPosition = {0, 0, -10};
    Camera& cam = camera.AddComponent<Camera>();
    CameraHandler& framing = camera.AddComponent<CameraHandler>();
    framing.camera = &cam;
    framing.UnitsSize = kDesignHeight;
    framing.constraint = Constraint::Portrait;
    framing.designWidth = kDesignWidth;  // the whole design view on every screen
    return camera;
}

Object& BuildCanvas(Scene& scene, const std::string& name, int sortingOrder, Object* parent) {
    Object& o = scene.CreateObject(name, parent);
    UiCanvas& canvas = o.AddComponent<UiCanvas>();
    canvas.referenceHeight = kDesignHeight;
    canvas.sortingOrder = sortingOrder;
    return o;
}

Object& BuildPicture(Scene& scene, const char* name, const char* sprite, Vec2 position, int order,
                     Object* parent) {
    // The conversions to std::string pick the other overload; passing the bare pointers on would
    // call this one again without end.
    return BuildPicture(scene, std::string(name), std::string(sprite), position, order, parent);
}

Object& BuildPicture(Scene& scene, const std::string& name, const std::string& sprite, Vec2 position,
                     int order, Object* parent) {
    Object& o = scene.CreateObject(name, parent);
    o.localPosition = position;
    o.AddComponent<SpriteRenderer>(sprite, order);
    return o;
}

void AddCalmingIdle(Animator& animator, const std::string& idle, std::shared_ptr<const AnimationClip> clip,
                    std::shared_ptr<const AnimationClip> still) {
    if (!still) {
        // Resting as the idle clip starts and ends: the slot at its own size.
        auto rest = std::make_shared<AnimationClip>(0.0f, false);
        for (Channel c : {Channel::ScaleX, Channel::ScaleY}) rest->Key("", c, 0, 1, Ease::Step);
        still = rest;
    }
    // An idle state named "Idle" gets the partner "IdleStill", so the animator must not already
    // use that name for something else.
    const std::string stillState = idle + "Still";
    animator.AddState(idle, std::move(clip));
    animator.AddState(stillState, std::move(still));
    animator.SetIdleLoop(idle);
    // The true makes the loop finish its cycle before it rests, so a clip that ends at its resting
    // pose stops without a jump. The way back, with false, does not wait for an end.
    animator.AddTransition({idle, stillState, true, {{kCalmParameter, true}}});
    animator.AddTransition({stillState, idle, false, {{kCalmParameter, false}}});
}

Object& BuildButton(Scene& scene, Object& canvas, const ButtonSpec& spec) {
    Object& slot = scene.CreateObject(spec.name + "Slot", &canvas);
    slot.localPosition = spec.position;
    // Without an idle clip the slot gets no Animator, and so no "calm" states either.
    if (spec.idle) AddCalmingIdle(slot.AddComponent<Animator>(), "Idle", spec.idle);
    Object& button = scene.CreateObject(spec.name, &slot);
    button.AddComponent<UiImage>(spec.sprite, spec.size);
    AddButton(button, spec.onClick);
    // The button sits at its slot's origin, so a caller who wants to move the pair must move the
    // parent.
    return button;
}

Button& AddButton(Object& object, Binding onClick) {
    Button& button = object.AddComponent<Button>(std::move(onClick));
    button.onPress = [] { PlaySfx(AudioClip{kButtonPressSound}); };
    return button;
}

Slider& BuildScoreBar(Scene& scene, Object& parent, const std::string& name, float scale, bool goal) {
    Object& bar = scene.CreateObject(name, &parent);
    bar.localScale = {scale, scale, 1};
    Slider& slider = bar.AddComponent<Slider>();
    // The track, fill and star take no raycasts, so the bar does not catch touches meant for
    // something else.
    bar.AddComponent<UiImage>("slider_track", Vec2{6.4f, 0.8f}).raycastTarget = false;
    Object& fill = scene.CreateObject("Fill", &bar);
    fill.localPosition = {-3.1f, 0, 0};  // inside the track, 0.1 units in from its left end
    UiImage& fillImage = fill.AddComponent<UiImage>("slider_fill", Vec2{6.2f, 0.6f});
    // The pivot at the left middle makes the fill extend rightwards from its position: at 6.2 wide
    // it runs from -3.1 to 3.1, leaving the same 0.1 at the track's right end.
    fillImage.pivot = {0, 0.5f};
    fillImage.raycastTarget = false;
    if (goal) {
        Object& star = scene.CreateObject("Goal", &bar);
        // Centred just past the track's right end at 3.2, so the star caps the bar.
        star.localPosition = {3.3f, 0, 0};
        star.AddComponent<UiImage>("slider_star", Vec2{1.3f, 1.3f}).raycastTarget = false;
    }
    slider.fill = &fill;
    slider.SetValue(0);
    return slider;
}

// One swell per period: with 2 seconds and 0.05, the scale goes from 1 to 1.05 at 1 second and is
// back at 1 at 2 seconds. Starting and ending at 1 keeps the loop seamless and matches the default
// resting clip of AddCalmingIdle.
std::shared_ptr<AnimationClip> BreathingClip(float seconds, float amount) {
    auto clip = std::make_shared<AnimationClip>(seconds, true);
    for (Channel c : {Channel::ScaleX, Channel::ScaleY})
        clip->Key("", c, 0, 1, Ease::InOut)
            .Key("", c, seconds / 2, 1 + amount, Ease::InOut)
            .Key("", c, seconds, 1);
    return clip;
}

}  // namespace farm
