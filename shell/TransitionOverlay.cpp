#include "TransitionOverlay.h"

#include <memory>
#include <vector>

#include "CutoutMask.h"
#include "UiCanvas.h"

namespace farm {

namespace {
constexpr const char* kIris = "TransitionCanvas/Iris";
constexpr const char* kCover = "TransitionCanvas/Iris/Cover";
// Iris scales: wide open covers a 21:9 screen, the peek shows the rabbit's head, shut is a dot.
constexpr float kOpen = 44, kPeek = 2.6f, kShut = 0.001f;
constexpr Color kCoverColor = Color::Hex(0xf3b35a);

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
    Object& canvasObject = scene.CreateObject("TransitionCanvas", &root);
    canvasObject.AddComponent<UiCanvas>().sortingOrder = options.sortingOrder;
    Object& iris = scene.CreateObject("Iris", &canvasObject);
    UiImage& irisImage = iris.AddComponent<UiImage>("iris_rabbit", Vec2{1, 1.1f});
    irisImage.raycastTarget = false;
    iris.AddComponent<UiMask>();
    iris.localScale = {kOpen, kOpen, 1};
    Object& cover = scene.CreateObject("Cover", &iris);
    CutoutMask& coverImage = cover.AddComponent<CutoutMask>("", Vec2{60, 60});
    coverImage.color = kCoverColor;
    cover.localScale = {1 / kOpen, 1 / kOpen, 1};

    animator.AddState("Open", IrisClip(0, {{0, kOpen, Ease::Step}}));
    const float t = options.closeSeconds;
    auto cutIn = IrisClip(t, {{0, kOpen, Ease::In},
                              {0.55f * t, kPeek, Ease::Out},
                              {0.7f * t, kPeek * 1.12f, Ease::In},
                              {t, kShut, Ease::Step}});
    if (!options.shownWhenClosed.empty())
        cutIn->Key(options.shownWhenClosed, Channel::Active, 0, 0, Ease::Step)
            .Key(options.shownWhenClosed, Channel::Active, t, 1, Ease::Step);
    animator.AddState("CutIn", cutIn);
    animator.AddState("CutOut", IrisClip(0.5f, {{0, kShut, Ease::Out},
                                                {0.2f, kPeek, Ease::InOut},
                                                {0.28f, kPeek, Ease::In},
                                                {0.5f, kOpen, Ease::Step}}));
    animator.SetDefaultState("Open");
    return canvasObject;
}

}  // namespace farm
