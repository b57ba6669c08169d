#include "Confetti.h"

#include <cstdint>
#include <memory>
#include <string>

#include "Animator.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
constexpr int kPieces = 48;
constexpr float kFallSeconds = 3.2f;
constexpr const char* kPieceArt[] = {"confetti_red",   "confetti_yellow", "confetti_blue",
                                     "confetti_green", "confetti_purple", "confetti_pink"};

// A fixed spread, the same on every run and apart from the game's random source.
float Spread(int i, int salt) {
    uint32_t h = static_cast<uint32_t>(i) * 0x9E3779B1u ^ static_cast<uint32_t>(salt) * 0x85EBCA77u;
    h ^= h >> 16, h *= 0x7FEB352Du, h ^= h >> 15, h *= 0x846CA68Bu, h ^= h >> 16;
    return static_cast<float>(h % 1000) / 1000.0f;
}

// One piece falls from the top to the bottom once per loop, starting at its own phase, swaying
// sideways and flipping over like paper.
void KeyPiece(AnimationClip& clip, const std::string& path, float x, float top, float bottom, float phase) {
    const float fall = top - bottom;
    const float atBottom = (1 - phase) * kFallSeconds;
    clip.Key(path, Channel::PositionY, 0, top - fall * phase, Ease::Linear)
        .Key(path, Channel::PositionY, atBottom, bottom, Ease::Step)
        .Key(path, Channel::PositionY, atBottom + 0.001f, top, Ease::Linear)
        .Key(path, Channel::PositionY, kFallSeconds, top - fall * phase, Ease::Linear);
    clip.Key(path, Channel::PositionX, 0, x, Ease::InOut)
        .Key(path, Channel::PositionX, kFallSeconds / 2, x + 0.5f, Ease::InOut)
        .Key(path, Channel::PositionX, kFallSeconds, x, Ease::InOut);
    clip.Key(path, Channel::RotationZ, 0, 0, Ease::Linear)
        .Key(path, Channel::RotationZ, kFallSeconds, 720, Ease::Linear);
    clip.Key(path, Channel::ScaleX, 0, 1, Ease::InOut)
        .Key(path, Channel::ScaleX, kFallSeconds / 4, -1, Ease::InOut)
        .Key(path, Channel::ScaleX, kFallSeconds / 2, 1, Ease::InOut)
        .Key(path, Channel::ScaleX, 3 * kFallSeconds / 4, -1, Ease::InOut)
        .Key(path, Channel::ScaleX, kFallSeconds, 1, Ease::InOut);
}
}  // namespace

Object& BuildConfetti(Scene& scene, Vec2 centre, Vec2 area, int sortingOrder) {
    Object& root = scene.CreateObject("Confetti");
    root.localPosition = centre;
    auto fall = std::make_shared<AnimationClip>(kFallSeconds, true);
    const float top = area.y / 2 + 0.5f, bottom = -area.y / 2 - 0.5f;
    for (int i = 0; i < kPieces; ++i) {
        const std::string name = "Piece" + std::to_string(i);
        Object& piece = scene.CreateObject(name, &root);
        const float size = 0.3f + 0.2f * Spread(i, 1);
        piece.AddComponent<SpriteRenderer>(kPieceArt[i % std::size(kPieceArt)], sortingOrder).size = {size,
                                                                                                      size};
        KeyPiece(*fall, name, (Spread(i, 3) - 0.5f) * area.x, top, bottom, Spread(i, 4));
    }
    root.AddComponent<Animator>().AddState("Fall", fall);
    root.SetActive(false);
    return root;
}

}  // namespace farm
