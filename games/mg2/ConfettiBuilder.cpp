#include "ConfettiBuilder.h"

#include <cstdint>
#include <memory>
#include <string>

#include "Animator.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
constexpr int kPieces = 36;
constexpr float kFall = 3.2f;  // seconds from the top of the screen to the bottom
constexpr float kTop = 6, kBottom = -6, kWidth = 20;
const char* const kPapers[] = {"confetti_red",   "confetti_yellow", "confetti_blue",
                               "confetti_green", "confetti_pink",   "confetti_purple"};

// A fixed scatter, so the shower looks the same on every run and needs no random draws.
float Scatter(int i, int salt) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h % 1000) / 1000.0f;
}

void KeyPiece(AnimationClip& clip, const std::string& path, int i) {
    // Each piece falls at the same speed but starts at its own point of the cycle.
    const float phase = Scatter(i, 1) * kFall;
    const float speed = (kTop - kBottom) / kFall;
    const float wrap = kFall - phase;  // when this piece reaches the bottom and starts again
    clip.Key(path, Channel::PositionY, 0, kTop - speed * phase, Ease::Linear)
        .Key(path, Channel::PositionY, wrap, kBottom, Ease::Step)
        .Key(path, Channel::PositionY, wrap + 0.001f, kTop, Ease::Linear)
        .Key(path, Channel::PositionY, kFall, kTop - speed * phase);
    const float x = (Scatter(i, 2) - 0.5f) * kWidth;
    const float sway = 0.3f + 0.4f * Scatter(i, 3);
    clip.Key(path, Channel::PositionX, 0, x - sway)
        .Key(path, Channel::PositionX, kFall / 2, x + sway)
        .Key(path, Channel::PositionX, kFall, x - sway);
    const float turns = (i % 2 ? 1.0f : -1.0f) * (360.0f + 360.0f * Scatter(i, 4));
    clip.Key(path, Channel::RotationZ, 0, 0, Ease::Linear).Key(path, Channel::RotationZ, kFall, turns);
    clip.Key(path, Channel::ScaleX, 0, 1)
        .Key(path, Channel::ScaleX, kFall / 4, 0.2f)
        .Key(path, Channel::ScaleX, kFall / 2, 1)
        .Key(path, Channel::ScaleX, 3 * kFall / 4, 0.2f)
        .Key(path, Channel::ScaleX, kFall, 1);
}
}  // namespace

Object& BuildConfetti(Scene& scene, int sortingOrder) {
    Object& confetti = scene.CreateObject("Confetti");
    auto clip = std::make_shared<AnimationClip>(kFall, true);
    for (int i = 0; i < kPieces; ++i) {
        const std::string name = "Piece" + std::to_string(i + 1);
        Object& piece = scene.CreateObject(name, &confetti);
        piece.AddComponent<SpriteRenderer>(kPapers[i % std::size(kPapers)], sortingOrder);
        KeyPiece(*clip, name, i);
    }
    confetti.AddComponent<Animator>().AddState("Fall", clip);
    confetti.SetActive(false);
    return confetti;
}

}  // namespace farm
