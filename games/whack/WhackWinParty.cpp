#include "WhackWinParty.h"

#include <cmath>
#include <memory>
#include <string>

#include "Animator.h"
#include "SpriteRenderer.h"
#include "WhackNames.h"

namespace farm {

namespace {
constexpr float kHopSeconds = 0.8f;
constexpr float kPartySeconds = 3.0f;  // from the confetti on to the cut to the menu
constexpr float kBurstSeconds = 1.4f;
constexpr const char* kPaper[] = {"confetti_red",   "confetti_yellow", "confetti_blue",
                                  "confetti_green", "confetti_purple", "confetti_pink"};

struct BurstSpec {
    Vec2 at;
    float delay;
};
// Left, right, then high in the middle: the pops walk across the meadow.
constexpr BurstSpec kBursts[kWinPartyBursts] = {
    {{-4.5f, 1.8f}, 0.0f}, {{4.5f, 1.8f}, 0.7f}, {{0, 3.0f}, 1.4f}};

// An even spread in [0, 1) that looks random: the fractions of multiples of the golden ratio.
float Spread(int i, float salt) {
    const float v = (static_cast<float>(i) + salt) * 0.6180339f;
    return v - std::floor(v);
}

std::shared_ptr<AnimationClip> HopClip() {
    auto clip = std::make_shared<AnimationClip>(kHopSeconds, true);
    clip->Keys(whack::kCheerFigure, Channel::PositionY,
               {{0, 0, Ease::Out}, {0.35f, 0.9f, Ease::In}, {0.65f, 0}, {0.8f, 0}});
    clip->Keys(whack::kCheerFigure, Channel::ScaleY,
               {{0, 0.85f, Ease::Out}, {0.15f, 1.06f}, {0.6f, 1.0f}, {0.7f, 0.85f}});
    clip->Keys(whack::kCheerFigure, Channel::ScaleX,
               {{0, 1.12f, Ease::Out}, {0.15f, 0.96f}, {0.6f, 1.0f}, {0.7f, 1.12f}});
    clip->Keys(whack::kCheerFigure, Channel::RotationZ, {{0, -5}, {0.4f, 5}, {0.8f, -5}});
    for (int i = 0; i < 4; ++i) {
        const std::string star = whack::kCheerStar + std::to_string(i + 1);
        const float shift = 0.2f * static_cast<float>(i);
        for (Channel c : {Channel::ScaleX, Channel::ScaleY})
            clip->Key(star, c, 0, i % 2 ? 1.0f : 0.3f)
                .Key(star, c, shift + 0.01f, i % 2 ? 0.3f : 1.0f)
                .Key(star, c, kHopSeconds, i % 2 ? 1.0f : 0.3f);
    }
    return clip;
}

// The rabbit with both paws up, hopping in place, with stars twinkling round it.
void AddCheer(Scene& scene, Object& confetti) {
    Object& cheer = scene.CreateObject(whack::kCheer, &confetti);
    cheer.localPosition = {0, -1.7f, 0};
    Object& figure = scene.CreateObject(whack::kCheerFigure, &cheer);
    figure.AddComponent<SpriteRenderer>("rabbit_win", kWinPartyCheerOrder);
    const Vec2 stars[] = {{-1.7f, 1.2f}, {1.7f, 1.0f}, {-1.3f, -0.6f}, {1.4f, -0.5f}};
    for (int i = 0; i < 4; ++i) {
        Object& star = scene.CreateObject(whack::kCheerStar + std::to_string(i + 1), &cheer);
        star.localPosition = stars[i];
        star.AddComponent<SpriteRenderer>("sparkle", kWinPartyCheerOrder + 1);
    }
    cheer.AddComponent<Animator>().AddState(whack::kCheer, HopClip());
}

// A pop of paper from one spot: the pieces fly out in a ring, slow down, then drop and fade.
void AddBurst(Scene& scene, Object& confetti, int index, const BurstSpec& spec, AnimationClip& clip) {
    Object& burst = scene.CreateObject(whack::kPaperBurst + std::to_string(index + 1), &confetti);
    burst.localPosition = spec.at;
    for (int i = 0; i < kWinPartyBurstPieces; ++i) {
        const std::string name = whack::kBurstPiece + std::to_string(i + 1);
        const std::string path = burst.name + "/" + name;
        Object& piece = scene.CreateObject(name, &burst);
        const float size = 0.4f + 0.25f * Spread(i, 0.3f + index);
        piece.AddComponent<SpriteRenderer>(kPaper[(i + index) % std::size(kPaper)], kWinPartyCheerOrder + 10)
            .size = {size, size};
        const float angle =
            6.2831853f * (static_cast<float>(i) + 0.5f * Spread(i, 1.7f + index)) / kWinPartyBurstPieces;
        const float reach = 2.2f + 1.6f * Spread(i, 2.9f + index);
        const float x = reach * std::cos(angle), y = reach * std::sin(angle);
        const float t0 = spec.delay, fly = t0 + 0.45f, end = t0 + kBurstSeconds;
        clip.Key(path, Channel::Active, 0, 0, Ease::Step)
            .Key(path, Channel::Active, t0, 1, Ease::Step)
            .Key(path, Channel::Active, end, 0, Ease::Step);
        clip.Keys(path, Channel::PositionX,
                  {{0, 0, Ease::Step}, {t0, 0, Ease::Out}, {fly, x, Ease::Linear}, {end, x * 1.15f}});
        clip.Keys(path, Channel::PositionY,
                  {{0, 0, Ease::Step}, {t0, 0, Ease::Out}, {fly, y, Ease::In}, {end, y * 1.1f - 1.6f}});
        clip.Keys(path, Channel::RotationZ,
                  {{0, 0, Ease::Step}, {t0, 0, Ease::Linear}, {end, 540 * (i % 2 ? 1.f : -1.f)}});
        clip.Keys(path, Channel::ColorA, {{0, 1, Ease::Step}, {fly, 1, Ease::In}, {end, 0}});
        piece.SetActive(false);
    }
}
}  // namespace

void AddWhackWinParty(Scene& scene, Object& confetti) {
    AddCheer(scene, confetti);
    // The bursts play once, from one animator on a holder of their own (the confetti's animator
    // keys the rain's pieces).
    Object& bursts = scene.CreateObject(whack::kBurstsHolder, &confetti);
    auto clip = std::make_shared<AnimationClip>(kPartySeconds, false);
    for (int i = 0; i < kWinPartyBursts; ++i) AddBurst(scene, bursts, i, kBursts[i], *clip);
    bursts.AddComponent<Animator>().AddState(whack::kPopState, clip);
}

}  // namespace farm
