#include "SceneParts.h"

#include "Animator.h"
#include "Button.h"
#include "Camera.h"
#include "SpriteRenderer.h"
#include "UiImage.h"

namespace farm {

Object& BuildMainCamera(Scene& scene) {
    Object& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.localPosition = {0, 0, -10};
    camera.AddComponent<Camera>();
    return camera;
}

Object& BuildPicture(Scene& scene, const std::string& name, const std::string& sprite, Vec2 position,
                     int order, Object* parent) {
    Object& o = scene.CreateObject(name, parent);
    o.localPosition = position;
    o.AddComponent<SpriteRenderer>(sprite, order);
    return o;
}

Object& BuildButton(Scene& scene, Object& canvas, const ButtonSpec& spec) {
    Object& slot = scene.CreateObject(spec.name + "Slot", &canvas);
    slot.localPosition = spec.position;
    if (spec.idle) slot.AddComponent<Animator>().AddState("Idle", spec.idle);
    Object& button = scene.CreateObject(spec.name, &slot);
    button.AddComponent<UiImage>(spec.sprite, spec.size);
    button.AddComponent<Button>(spec.onClick);
    return button;
}

std::shared_ptr<AnimationClip> BreathingClip(float seconds, float amount) {
    auto clip = std::make_shared<AnimationClip>(seconds, true);
    for (Channel c : {Channel::ScaleX, Channel::ScaleY})
        clip->Key("", c, 0, 1, Ease::InOut)
            .Key("", c, seconds / 2, 1 + amount, Ease::InOut)
            .Key("", c, seconds, 1);
    return clip;
}

}  // namespace farm
