#include "CowGaugeScene.h"

#include <memory>

#include "Animator.h"
#include "CowGaugeManager.h"
#include "CowTapAnswer.h"
#include "FruitGaugeManager.h"
#include "GameCamera.h"
#include "GaugeBar.h"
#include "GaugeCheer.h"
#include "GaugeHint.h"
#include "GaugesNames.h"
#include "HintHand.h"
#include "SceneParts.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
constexpr Vec2 kCowFeet{0, -1.9f};  // on the grass in front of the fence
constexpr float kCowScale = 1.3f;
constexpr int kCowOrder = 5;
// The cow's picture has its feet 1.6 units below its centre: it squashes and stretches from there.
constexpr float kFeetBelow = 1.6f * kCowScale;

void RestCow(AnimationClip& clip) {
    clip.Rest(gauges::kBodyObject, Channel::PositionY, kFeetBelow)
        .Rest(gauges::kBodyObject, Channel::RotationZ, 0)
        .Rest("", Channel::ScaleX, 1)
        .Rest("", Channel::ScaleY, 1);
}

std::shared_ptr<const AnimationClip> Chewing() {
    auto clip = std::make_shared<AnimationClip>(2.6f, true);
    clip->Swing("", Channel::ScaleY, 2.6f, 1, 1.025f);
    clip->Swing(gauges::kBodyObject, Channel::RotationZ, 2.6f, 0, 2);
    RestCow(*clip);
    return clip;
}

// The same for every tap: it stretches up, lifts its head to moo, and settles with a little bounce.
std::shared_ptr<const AnimationClip> Moo() {
    auto clip = std::make_shared<AnimationClip>(1.0f, false);
    clip->Key("", Channel::ScaleY, 0, 0.9f, Ease::Out)
        .Key("", Channel::ScaleY, 0.25f, 1.12f)
        .Key("", Channel::ScaleY, 0.7f, 1.08f, Ease::OutBack)
        .Key("", Channel::ScaleY, 1.0f, 1);
    clip->Key("", Channel::ScaleX, 0, 1.08f, Ease::Out)
        .Key("", Channel::ScaleX, 0.25f, 0.94f)
        .Key("", Channel::ScaleX, 0.7f, 0.96f, Ease::OutBack)
        .Key("", Channel::ScaleX, 1.0f, 1);
    clip->Key(gauges::kBodyObject, Channel::RotationZ, 0, 0)
        .Key(gauges::kBodyObject, Channel::RotationZ, 0.25f, 6)
        .Key(gauges::kBodyObject, Channel::RotationZ, 0.7f, 4)
        .Key(gauges::kBodyObject, Channel::RotationZ, 1.0f, 0);
    RestCow(*clip);
    return clip;
}

Animator& BuildCow(Scene& scene) {
    Object& feet = scene.CreateObject(gauges::kCowObject);
    feet.localPosition = kCowFeet;
    BuildPicture(scene, gauges::kBodyObject, "mg3_cow", {0, kFeetBelow}, kCowOrder, &feet).localScale = {
        kCowScale, kCowScale, 1};
    auto& animator = feet.AddComponent<Animator>();
    animator.AddState(gauges::kChewState, Chewing());
    animator.SetIdleLoop(gauges::kChewState);
    animator.AddState(gauges::kMooState, Moo());
    animator.AddTransition(gauges::kMooState, gauges::kChewState, true);
    return animator;
}
}  // namespace

void BuildCowGaugeScene(Scene& scene) {
    BuildGameCamera(scene);
    BuildPicture(scene, "Background", "mg3_pasture_bg", {0, 0}, -10);
    Animator& cow = BuildCow(scene);

    Object& canvas = BuildCanvas(scene, gauges::kCanvasObject, 0);
    Slider& slider = BuildGaugeBar(scene, canvas, {gauges::kCowGaugeObject, "mg3_gauge_grass", true});
    auto& gauge = slider.object().AddComponent<CowGaugeManager>();

    auto& answer = scene.CreateObject(gauges::kTapAnswerObject).AddComponent<CowTapAnswer>();
    answer.gauge = &gauge;
    answer.cow = &cow;
    answer.moo = AudioClip{"mg3_moo"};
    answer.cheer = &BuildGaugeCheer(scene, {5.6f, -2.4f, 0});

    // Any tap is answered; the glove taps the cow while the grass is in the band, the right
    // moment for a moo.
    auto& hint = scene.CreateObject(gauges::kHintObject).AddComponent<GaugeHint>();
    hint.hint =
        &BuildHintHand(scene, {.name = gauges::kCowHintGlove, .fingertip = {0, 1.0f}, .mode = HintMode::Tap});
    hint.target = &cow.object();
    hint.slider = &slider;
    hint.bandLow = FruitGaugeManager::kBandLow;
    hint.bandHigh = FruitGaugeManager::kBandHigh;
}

}  // namespace farm
