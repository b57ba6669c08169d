#include "ProgressMarkers.h"

#include <algorithm>
#include <memory>

#include "AnimationClip.h"
#include "Animator.h"
#include "Sfx.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
std::shared_ptr<const AnimationClip> Still(const std::string& star, bool lit) {
    auto clip = std::make_shared<AnimationClip>(0.0f, false);
    clip->Key(star, Channel::Active, 0, lit ? 1.0f : 0.0f, Ease::Step);
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY}) clip->Key(star, axis, 0, 1);
    clip->Key(star, Channel::RotationZ, 0, 0);
    return clip;
}

// The star springs in a little too big, with a twist, and settles.
std::shared_ptr<const AnimationClip> Pop(const std::string& star) {
    auto clip = std::make_shared<AnimationClip>(kMarkerEarnSeconds, false);
    clip->Key(star, Channel::Active, 0, 1, Ease::Step);
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        clip->Keys(star, axis, {{0, 0.3f, Ease::OutBack}, {0.3f, 1.25f}, {kMarkerEarnSeconds, 1}});
    clip->Keys(star, Channel::RotationZ, {{0, -30, Ease::Out}, {kMarkerEarnSeconds, 0}});
    return clip;
}
}  // namespace

void ProgressMarkers::Play(int index, const char* state) {
    if (index < 0 || index >= count()) return;
    if (Object* marker = markers[index].get())
        if (auto* animator = marker->GetComponent<Animator>()) animator->Play(state);
}

void ProgressMarkers::Earn() {
    if (_earned >= count()) return;
    Play(_earned++, kMarkerEarnState);
    if (!sound.empty()) PlaySfx(sound);
}

void ProgressMarkers::Show(int earned) {
    _earned = std::clamp(earned, 0, count());
    for (int i = 0; i < count(); ++i) Play(i, i < _earned ? kMarkerLitState : kMarkerEmptyState);
}

ProgressMarkers& BuildProgressMarkers(Scene& scene, const ProgressMarkersSpec& spec) {
    Object& row = scene.CreateObject(spec.name, spec.parent);
    row.localPosition = spec.at;
    auto& progress = row.AddComponent<ProgressMarkers>();
    const auto empty = Still(spec.starName, false), lit = Still(spec.starName, true);
    const auto pop = Pop(spec.starName);
    for (int i = 0; i < spec.count; ++i) {
        Object& marker = scene.CreateObject(spec.markerPrefix + std::to_string(i + 1), &row);
        marker.localPosition =
            Vec2{(static_cast<float>(i) - static_cast<float>(spec.count - 1) / 2) * spec.spacing, 0};
        marker.localScale = {spec.scale, spec.scale, 1};
        marker.AddComponent<SpriteRenderer>("progress_star_empty", spec.sortingOrder);
        Object& star = scene.CreateObject(spec.starName, &marker);
        star.AddComponent<SpriteRenderer>("progress_star_full", spec.sortingOrder + 1);
        star.SetActive(false);
        auto& animator = marker.AddComponent<Animator>();
        animator.AddState(kMarkerEmptyState, empty);
        animator.AddState(kMarkerEarnState, pop);
        animator.AddState(kMarkerLitState, lit);
        animator.SetDefaultState(kMarkerEmptyState);
        progress.markers.emplace_back(&marker);
    }
    return progress;
}

}  // namespace farm
