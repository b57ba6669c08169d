#include "TitleScene.h"

#include <memory>

#include "Animator.h"
#include "AppManagerObject.h"
#include "SceneParts.h"
#include "ShellScenes.h"
#include "TransitionManager.h"
#include "TransitionOverlay.h"

namespace farm {

namespace {
constexpr int kTitleOverlayOrder = 900;  // below the app manager's overlay
constexpr Vec2 kRabbitAt{-4.4f, -2.5f};  // on the grass, beside the path

std::shared_ptr<AnimationClip> HappyHopClip() {
    auto clip = std::make_shared<AnimationClip>(1.6f, true);
    clip->SpriteAt("", 0, "rabbit_happy").SpriteAt("", 1.0f, "rabbit_hop").SpriteAt("", 1.4f, "rabbit_happy");
    const float y = kRabbitAt.y;
    clip->Key("", Channel::PositionY, 0, y, Ease::Step)
        .Key("", Channel::PositionY, 1.0f, y, Ease::Out)
        .Key("", Channel::PositionY, 1.2f, y + 0.7f, Ease::In)
        .Key("", Channel::PositionY, 1.4f, y);
    clip->Key("", Channel::ScaleY, 0, 1, Ease::Step)
        .Key("", Channel::ScaleY, 0.9f, 1, Ease::Out)
        .Key("", Channel::ScaleY, 1.0f, 0.86f, Ease::Out)
        .Key("", Channel::ScaleY, 1.1f, 1.08f, Ease::InOut)
        .Key("", Channel::ScaleY, 1.4f, 0.9f, Ease::OutBack)
        .Key("", Channel::ScaleY, 1.55f, 1);
    return clip;
}

}  // namespace

void BuildTitle(Scene& scene) {
    BuildMainCamera(scene);
    BuildPicture(scene, "Background", "title_bg", {0, 0}, -10);
    Animator& rabbit = BuildPicture(scene, "Rabbit", "rabbit_happy", kRabbitAt, 6).AddComponent<Animator>();
    rabbit.AddState("Hop", HappyHopClip());
    rabbit.SetIdleLoop("Hop");

    // The title's own overlay opens as the app starts and closes again on the start button.
    // (The start button talks to this overlay, not to the app manager's object: when the title
    // is loaded again, its copy of that object removes itself, and a binding to it would die.)
    Object& overlay = scene.CreateObject("TitleTransition");
    Animator& overlayAnim = overlay.AddComponent<Animator>();
    overlay.AddComponent<TransitionManager>();
    BuildTransitionOverlay(scene, overlay, overlayAnim, {kTitleOverlayOrder, 0.45f, ""});

    Object& canvas = BuildCanvas(scene, "TitleCanvas", 0);
    BuildButton(scene, canvas,
                {"StartButton",
                 "start_button",
                 {3.2f, 3.2f},
                 {0, -2.6f},
                 {&overlay, "ChangeScene", std::string(kMenuScene)},
                 BreathingClip(1.2f, 0.08f)});

    BuildAppManager(scene);
}

}  // namespace farm
