/*
 * Builds a row of badges with stars behind them and reveals the stars as progress is made. The
 * number of earned stars is not stored: it is read back from the badges' renderers, so hiding a
 * badge is what earns a marker. Earn and Show both go through Set, which changes the badge and
 * then plays the marker's animator state.
 */
#include "ProgressMarkers.h"

#include <memory>

#include "AnimationClip.h"
#include "Animator.h"
#include "Sfx.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
constexpr const char* kBadge = "progress_star_empty";

SpriteRenderer* Badge(const Handle<Object>& marker) {
    Object* o = marker.get();
    return o ? o->GetComponent<SpriteRenderer>() : nullptr;
}

// A marker without an object or a renderer also counts as earned, so Earn passes over it.
bool IsEarned(const Handle<Object>& marker) {
    const SpriteRenderer* badge = Badge(marker);
    return !badge || !badge->enabled || badge->sprite.empty();
}

// Pins the scale and rotation that Pop animates, so the empty and lit states hold the star at
// rest.
std::shared_ptr<const AnimationClip> Still(const std::string& star) {
    auto clip = std::make_shared<AnimationClip>(0.0f, false);
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY}) clip->Key(star, axis, 0, 1);
    clip->Key(star, Channel::RotationZ, 0, 0);
    return clip;
}

// The star springs out from behind its badge a little too big, with a twist, and settles.
std::shared_ptr<const AnimationClip> Pop(const std::string& star) {
    auto clip = std::make_shared<AnimationClip>(kMarkerEarnSeconds, false);
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        clip->Keys(star, axis, {{0, 0.3f, Ease::OutBack}, {0.3f, 1.25f}, {kMarkerEarnSeconds, 1}});
    clip->Keys(star, Channel::RotationZ, {{0, -30, Ease::Out}, {kMarkerEarnSeconds, 0}});
    return clip;
}
}  // namespace

int ProgressMarkers::earned() const {
    int earned = 0;
    for (const Handle<Object>& marker : markers) earned += IsEarned(marker);
    return earned;
}

void ProgressMarkers::Set(int index, bool earned, const std::string& state) {
    if (SpriteRenderer* badge = Badge(markers[index])) {
        // Both are written because IsEarned accepts either as hidden; restoring just one could
        // leave the marker earned.
        badge->sprite = {earned ? "" : kBadge};
        badge->enabled = !earned;
    }
    if (Object* marker = markers[index].get())
        if (auto* animator = marker->GetComponent<Animator>()) animator->Play(state);
}

void ProgressMarkers::Earn() {
    for (int i = 0; i < count(); ++i) {
        // Takes the leftmost unearned marker, so a gap left by the game is filled first.
        if (IsEarned(markers[i])) continue;
        Set(i, true, earnState);
        if (!sound.empty()) PlaySfx(sound);
        return;
    }
}

void ProgressMarkers::Show(int earned) {
    // With three markers, Show(2) lights the first two and empties the third; a value past the
    // count lights them all.
    for (int i = 0; i < count(); ++i) Set(i, i < earned, i < earned ? litState : emptyState);
}

ProgressMarkers& BuildProgressMarkers(Scene& scene, const ProgressMarkersSpec& spec) {
    Object& row = scene.CreateObject(spec.name, spec.parent);
    row.localPosition = spec.at;
    auto& progress = row.AddComponent<ProgressMarkers>();
    progress.emptyState = spec.emptyState;
    progress.earnState = spec.earnState;
    progress.litState = spec.litState;
    // One pair of clips serves the whole row, since they address the star by a name each marker's
    // child shares.
    const auto still = Still(spec.starName), pop = Pop(spec.starName);
    for (int i = 0; i < spec.count; ++i) {
        Object& marker = scene.CreateObject(spec.markerPrefix + std::to_string(i + 1), &row);
        const float x = (static_cast<float>(i) - static_cast<float>(spec.count - 1) / 2) * spec.spacing;
        marker.localPosition = Vec2{x, 0};
        marker.localScale = {spec.scale, spec.scale, 1};
        marker.AddComponent<SpriteRenderer>(kBadge, spec.sortingOrder);
        Object& star = scene.CreateObject(spec.starName, &marker);
        star.AddComponent<SpriteRenderer>("progress_star_full", spec.sortingOrder - 1);
        auto& animator = marker.AddComponent<Animator>();
        animator.AddState(spec.emptyState, still);
        animator.AddState(spec.earnState, pop);
        animator.AddState(spec.litState, still);
        animator.SetDefaultState(spec.emptyState);
        progress.markers.emplace_back(&marker);
    }
    return progress;
}

}  // namespace farm
