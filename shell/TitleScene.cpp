#include "TitleScene.h"

#include <memory>

#include "Animator.h"
#include "AppManagerObject.h"
#include "SceneParts.h"
#include "TransitionManager.h"
#include "TransitionOverlay.h"
#include "UiCanvas.h"

namespace farm {

namespace {
constexpr int kTitleOverlayOrder = 900;  // below the app manager's overlay

std::shared_ptr<AnimationClip> HappyHopClip() {
    auto clip = std::make_shared<AnimationClip>(1.6f, true);
    clip->SpriteAt("", 0, "rabbit_happy").SpriteAt("", 1.0f, "rabbit_hop").SpriteAt("", 1.4f, "rabbit_happy");
    clip->Key("", Channel::PositionY, 0, -2.2f, Ease::Step)
        .Key("", Channel::PositionY, 1.0f, -2.2f, Ease::Out)
        .Key("", Channel::PositionY, 1.2f, -1.5f, Ease::In)
        .Key("", Channel::PositionY, 1.4f, -2.2f);
    clip->Key("", Channel::ScaleY, 0, 1, Ease::Step)
        .Key("", Channel::ScaleY, 0.9f, 1, Ease::Out)
        .Key("", Channel::ScaleY, 1.0f, 0.86f, Ease::Out)
        .Key("", Channel::ScaleY, 1.1f, 1.08f, Ease::InOut)
        .Key("", Channel::ScaleY, 1.4f, 0.9f, Ease::OutBack)
        .Key("", Channel::ScaleY, 1.55f, 1);
    return clip;
}

std::shared_ptr<AnimationClip> FloatClip(float seconds, float height) {
    auto clip = std::make_shared<AnimationClip>(seconds, true);
    clip->Key("", Channel::PositionY, 0, 2.1f, Ease::InOut)
        .Key("", Channel::PositionY, seconds / 2, 2.1f + height)
        .Key("", Channel::PositionY, seconds, 2.1f);
    return clip;
}
}  // namespace

void BuildTitle(Scene& scene) {
    BuildMainCamera(scene);
    BuildPicture(scene, "Background", "title_bg", {0, 0}, -10);
    BuildPicture(scene, "Logo", "title_logo", {0, 2.1f}, 5)
        .AddComponent<Animator>()
        .AddState("Float", FloatClip(3, 0.2f));
    BuildPicture(scene, "Rabbit", "rabbit_happy", {-5.2f, -2.2f}, 6)
        .AddComponent<Animator>()
        .AddState("Hop", HappyHopClip());

    // The title's own overlay opens as the app starts and closes again on the start button.
    // (The start button talks to this overlay, not to the app manager's object: when the title
    // is loaded again, its copy of that object removes itself, and a binding to it would die.)
    Object& overlay = scene.CreateObject("TitleTransition");
    Animator& overlayAnim = overlay.AddComponent<Animator>();
    overlay.AddComponent<TransitionManager>();
    BuildTransitionOverlay(scene, overlay, overlayAnim, {kTitleOverlayOrder, 0.45f, ""});

    Object& canvas = scene.CreateObject("TitleCanvas");
    canvas.AddComponent<UiCanvas>();
    BuildButton(scene, canvas,
                {"StartButton",
                 "play_button",
                 {3.2f, 3.2f},
                 {0, -2.4f},
                 {&overlay, "ChangeScene", std::string("Menu")},
                 BreathingClip(1.2f, 0.08f)});

    BuildAppManager(scene);
}

}  // namespace farm
