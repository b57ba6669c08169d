#include "TransitionOverlay.h"

#include <memory>
#include <vector>

#include "CutoutMask.h"
#include "SceneParts.h"

namespace farm {

namespace {
constexpr const char* kIris = "TransitionCanvas/Iris";
constexpr const char* kCover = "TransitionCanvas/Iris/Cover";
// Iris scales: wide open clears a 21:9 screen, the peek shows the rabbit's head, shut is a dot.
constexpr float kOpen = 80, kPeek = 3.2f, kShut = 0.001f;

struct IrisKey {
    float time, scale;
    Ease ease;
};

// The cover is a child of the iris, so it carries the inverse scale and stays full-screen. With
// the same easing on both (and no overshoot), scale x inverse never falls below 1 between keys.
std::shared_ptr<AnimationClip> IrisClip(float length, const std::vector<IrisKey>& keys) {
    auto clip = std::make_shared<AnimationClip>(length, false);
    for (const IrisKey& k : keys) {
        clip->Key(kIris, Channel::ScaleX, k.time, k.scale, k.ease)
            .Key(kIris, Channel::ScaleY, k.time, k.scale, k.ease);
        clip->Key(kCover, Channel::ScaleX, k.time, 1 / k.scale, k.ease)
            .Key(kCover, Channel::ScaleY, k.time, 1 / k.scale, k.ease);
    }
    return clip;
}
}  // namespace

Object& BuildTransitionOverlay(Scene& scene, Object& root, Animator& animator,
                               const TransitionOverlayOptions& options) {
    Object& canvasObject = BuildCanvas(scene, "TransitionCanvas", options.sortingOrder, &root);
    Object& iris = scene.CreateObject("Iris", &canvasObject);
    UiImage& irisImage = iris.AddComponent<UiImage>("transition_hole", Vec2{1, 1});
    irisImage.raycastTarget = false;
    iris.AddComponent<UiMask>();
    iris.localScale = {kOpen, kOpen, 1};
    Object& cover = scene.CreateObject("Cover", &iris);
    cover.AddComponent<CutoutMask>("transition_fill", Vec2{60, 60});
    cover.localScale = {1 / kOpen, 1 / kOpen, 1};

    // Wide open, the cover is switched off altogether: nothing to draw, nothing to catch a tap.
    auto open = IrisClip(0, {{0, kOpen, Ease::Step}});
    open->Key(kCover, Channel::Active, 0, 0, Ease::Step);
    animator.AddState("Open", open);

    const float t = options.closeSeconds;
    auto cutIn = IrisClip(t, {{0, kOpen, Ease::In},
                              {0.55f * t, kPeek, Ease::Out},
                              {0.7f * t, kPeek * 1.12f, Ease::In},
                              {t, kShut, Ease::Step}});
    cutIn->Key(kCover, Channel::Active, 0, 1, Ease::Step);
    if (!options.shownWhenClosed.empty())
        cutIn->Key(options.shownWhenClosed, Channel::Active, 0, 0, Ease::Step)
            .Key(options.shownWhenClosed, Channel::Active, t, 1, Ease::Step);
    animator.AddState("CutIn", cutIn);

    auto cutOut = IrisClip(0.5f, {{0, kShut, Ease::Out},
                                  {0.2f, kPeek, Ease::InOut},
                                  {0.28f, kPeek, Ease::In},
                                  {0.5f, kOpen, Ease::Step}});
    cutOut->Key(kCover, Channel::Active, 0, 1, Ease::Step).Key(kCover, Channel::Active, 0.5f, 0, Ease::Step);
    animator.AddState("CutOut", cutOut);
    animator.SetDefaultState("Open");
    return canvasObject;
}

}  // namespace farm
