/*
 * Builds the fruit gauge scene: the friend with its three clips, the gauge bar, and the components
 * that tie them together. The manager on the slider's object counts and judges taps; the answer
 * reads that count and verdict, and plays a state on the friend's animator; the hint reads the
 * same slider. The friend and the gauge are built first, because the answer and the hint are given
 * pointers to them.
 */
#include "FruitGaugeScene.h"

#include <memory>
#include <string>

#include "Animator.h"
#include "FruitGaugeManager.h"
#include "FruitTapAnswer.h"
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
constexpr Vec2 kFriendAt{0, 1.3f};
constexpr float kFriendScale = 2.4f;
constexpr int kFriendOrder = 5;

// Every state puts back what the others move; the sparkles show only in "Nice".
void RestFriend(AnimationClip& clip) {
    // The sparkles' turn and size have no rest here: "Nice" keys both from time 0, and in the
    // other states the sparkles are hidden.
    clip.Rest(gauges::kBodyObject, Channel::PositionY, 0)
        .Rest(gauges::kBodyObject, Channel::RotationZ, 0)
        .Rest(gauges::kBodyObject, Channel::ScaleX, 1)
        .Rest(gauges::kBodyObject, Channel::ScaleY, 1)
        .Rest(gauges::kSparklesObject, Channel::Active, 0);
}

std::shared_ptr<const AnimationClip> Waiting() {
    auto clip = std::make_shared<AnimationClip>(2.4f, true);
    // Both swings span 2.4, the clip's own length, so the loop joins up without a jump.
    clip->Swing(gauges::kBodyObject, Channel::RotationZ, 2.4f, -3, 3);
    clip->Swing(gauges::kBodyObject, Channel::ScaleY, 2.4f, 1, 1.03f);
    RestFriend(*clip);
    return clip;
}

// Right: a crouch, a hop with a stretch, a squash on landing, and sparkles around it.
std::shared_ptr<const AnimationClip> Nice() {
    auto clip = std::make_shared<AnimationClip>(1.0f, false);
    // Heights are in the friend's own units: the peak of 0.55 under the root's scale of 2.4 is a
    // rise of 1.32 in the scene.
    clip->Key(gauges::kBodyObject, Channel::PositionY, 0, 0, Ease::Out)
        .Key(gauges::kBodyObject, Channel::PositionY, 0.35f, 0.55f, Ease::In)
        .Key(gauges::kBodyObject, Channel::PositionY, 0.7f, 0, Ease::OutBack)
        .Key(gauges::kBodyObject, Channel::PositionY, 1.0f, 0);
    // Height and width work against each other, 0.85 with 1.12 at the start and 0.88 with 1.1 at
    // 0.7, the moment the hop lands, so the body seems to keep its bulk. A change to one needs the
    // matching change to the other.
    clip->Key(gauges::kBodyObject, Channel::ScaleY, 0, 0.85f, Ease::Out)
        .Key(gauges::kBodyObject, Channel::ScaleY, 0.2f, 1.12f)
        .Key(gauges::kBodyObject, Channel::ScaleY, 0.7f, 0.88f, Ease::OutBack)
        .Key(gauges::kBodyObject, Channel::ScaleY, 0.9f, 1);
    clip->Key(gauges::kBodyObject, Channel::ScaleX, 0, 1.12f, Ease::Out)
        .Key(gauges::kBodyObject, Channel::ScaleX, 0.2f, 0.92f)
        .Key(gauges::kBodyObject, Channel::ScaleX, 0.7f, 1.1f, Ease::OutBack)
        .Key(gauges::kBodyObject, Channel::ScaleX, 0.9f, 1);
    // Step keys switch with nothing in between. The sparkles go off at 0.95, just before the clip
    // ends at 1.0, so none are left over when the friend goes back to waiting.
    clip->Key(gauges::kSparklesObject, Channel::Active, 0, 1, Ease::Step)
        .Key(gauges::kSparklesObject, Channel::Active, 0.95f, 0, Ease::Step);
    clip->Key(gauges::kSparklesObject, Channel::RotationZ, 0, 0, Ease::Linear)
        .Key(gauges::kSparklesObject, Channel::RotationZ, 1.0f, 30);
    // This scales the group, not the single stars, which keep their own 0.35. It pops from half
    // size to 1.1 at 0.4, then eases down to 0.9.
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        clip->Key(gauges::kSparklesObject, axis, 0, 0.5f, Ease::OutBack)
            .Key(gauges::kSparklesObject, axis, 0.4f, 1.1f)
            .Key(gauges::kSparklesObject, axis, 1.0f, 0.9f);
    RestFriend(*clip);
    return clip;
}

// Not yet: it shakes its head gently and sinks a little.
std::shared_ptr<const AnimationClip> Nope() {
    auto clip = std::make_shared<AnimationClip>(0.8f, false);
    // The shake dies away, 10, -10, then 6, and is upright again at 0.8, the clip's full length.
    clip->Key(gauges::kBodyObject, Channel::RotationZ, 0, 0)
        .Key(gauges::kBodyObject, Channel::RotationZ, 0.15f, 10)
        .Key(gauges::kBodyObject, Channel::RotationZ, 0.35f, -10)
        .Key(gauges::kBodyObject, Channel::RotationZ, 0.55f, 6)
        .Key(gauges::kBodyObject, Channel::RotationZ, 0.8f, 0);
    // The sinking is a squash to 0.92 of the height; the position stays at rest.
    clip->Key(gauges::kBodyObject, Channel::ScaleY, 0, 1)
        .Key(gauges::kBodyObject, Channel::ScaleY, 0.3f, 0.92f)
        .Key(gauges::kBodyObject, Channel::ScaleY, 0.8f, 1);
    RestFriend(*clip);
    return clip;
}

// The root holds the place and the scale, while the clips move only the children "Body" and
// "Sparkles", found by name. That lets the clips rest at 0 and 1 wherever the friend stands, and
// it means the names here and in the clips must agree.
Animator& BuildFriend(Scene& scene) {
    Object& friendRoot = scene.CreateObject(gauges::kFriendObject);
    friendRoot.localPosition = kFriendAt;
    friendRoot.localScale = {kFriendScale, kFriendScale, 1};
    BuildPicture(scene, gauges::kBodyObject, "mg3_tomato", {0, 0}, kFriendOrder, &friendRoot);
    Object& sparkles = scene.CreateObject(gauges::kSparklesObject, &friendRoot);
    const Vec2 stars[] = {{-0.8f, 0.5f}, {0.85f, 0.3f}, {0.1f, 0.95f}};
    // Star1 to Star3, one order above the body. With the group at scale 1, each star shows at 0.35
    // times 2.4, or 0.84.
    for (int i = 0; i < 3; ++i)
        BuildPicture(scene, "Star" + std::to_string(i + 1), "sparkle", stars[i], kFriendOrder + 1, &sparkles)
            .localScale = {0.35f, 0.35f, 1};
    // Hidden from the start; "Nice" alone switches them on.
    sparkles.SetActive(false);
    auto& animator = friendRoot.AddComponent<Animator>();
    animator.AddState(gauges::kWaitState, Waiting());
    animator.SetIdleLoop(gauges::kWaitState);
    animator.AddState(gauges::kNiceState, Nice());
    animator.AddState(gauges::kNopeState, Nope());
    // Neither answer loops, so each needs its own way back to waiting.
    animator.AddTransition(gauges::kNiceState, gauges::kWaitState, true);
    animator.AddTransition(gauges::kNopeState, gauges::kWaitState, true);
    return animator;
}
}  // namespace

void BuildFruitGaugeScene(Scene& scene) {
    BuildGameCamera(scene);
    BuildPicture(scene, "Background", "mg3_garden_bg", {0, 0}, -10);
    Animator& friendAnimator = BuildFriend(scene);

    Object& canvas = BuildCanvas(scene, gauges::kCanvasObject, 0);
    Slider& slider = BuildGaugeBar(scene, canvas, {gauges::kFruitGaugeObject, "mg3_gauge_fill", true});
    // It has to sit on the slider's own object, since its OnStart looks for the slider there.
    auto& gauge = slider.object().AddComponent<FruitGaugeManager>();

    auto& answer = scene.CreateObject(gauges::kTapAnswerObject).AddComponent<FruitTapAnswer>();
    answer.gauge = &gauge;
    answer.judge = &friendAnimator;
    answer.nice = AudioClip{"chime"};
    answer.nope = AudioClip{"hmhm"};
    answer.cheer = &BuildGaugeCheer(scene, {5.6f, -2.4f, 0});

    auto& hint = scene.CreateObject(gauges::kHintObject).AddComponent<GaugeHint>();
    hint.hint = &BuildHintHand(scene, {.name = gauges::kFruitHintGlove, .mode = HintMode::Tap});
    hint.target = &friendAnimator.object();
    hint.slider = &slider;
    // The same limits the manager judges by, so the glove never shows a tap that would be a
    // "Nope".
    hint.bandLow = FruitGaugeManager::kBandLow;
    hint.bandHigh = FruitGaugeManager::kBandHigh;
}

}  // namespace farm
